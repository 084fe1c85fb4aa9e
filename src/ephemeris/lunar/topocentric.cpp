// SKELETON: to be written (solar chain).
#include "ephemeris/lunar/topocentric.h"
int eclipticOfDate(const double*, double, double*) { return 0; }
double siderealTime(double, double) { return 0; }
int topocentricPlace(const double*, double) { return 0; }
int diurnalParallax(double, double*, double*, double) { return 0; }
int diurnalAberration(double, double*, double*) { return 0; }
