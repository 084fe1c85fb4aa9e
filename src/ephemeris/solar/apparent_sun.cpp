// SKELETON: to be written (solar chain).
#include "ephemeris/solar/apparent_sun.h"
double ra_rate, dec_rate;
int apparentSun() { return 0; }
int showPosition(const char*, const double*, double*) { return 0; }
int showCorrection(const char*, const double*, const double*) { return 0; }
int deltaRaDec(const double*, const double*, double*, double*) { return 0; }
void resetApparentSun() {}
