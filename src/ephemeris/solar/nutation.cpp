// SKELETON: to be written (solar chain).
#include "ephemeris/solar/nutation.h"
double sin_multiples[5][8], cos_multiples[5][8];
double nutation_longitude, nutation_obliquity;
int sinCosMultiples(int16_t, double, int16_t) { return 0; }
int nutationAngles(double) { return 0; }
int nutate(double, double*) { return 0; }
void resetNutation() {}
