// Sidereal time, diurnal parallax and aberration, and the topocentric place.
#pragma once

int eclipticOfDate(const double v[3], double J, double polar[3]);
double siderealTime(double J, double longitude);  // J: UT; seconds of time, [0, 86400)
int topocentricPlace(const double pol[3], double J);
int diurnalParallax(double last, double* ra, double* dec, double dist);
int diurnalAberration(double last, double* ra, double* dec);
