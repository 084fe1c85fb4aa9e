// SKELETON: to be written (solar chain).
#include "ephemeris/solar/earth_orbit.h"
Orbit earth_orbit;
double earth_helio[3], earth_polar[3];
int keplerPosition(double, Orbit*, double*, double*) { return 0; }
int16_t earthElements(Orbit*, double) { return 0; }
int earthPerturbations(Orbit*) { return 0; }
void resetEarthOrbit() {}
