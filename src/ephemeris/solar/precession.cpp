// SKELETON: to be written (solar chain).
#include "ephemeris/solar/precession.h"
double mean_obliquity, cos_obliquity, sin_obliquity;
int obliquity(double) { return 0; }
int precess(double*, double, int16_t) { return 0; }
void resetPrecession() {}
