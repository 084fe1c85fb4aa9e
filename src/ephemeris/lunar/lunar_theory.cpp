// SKELETON: to be written (lunar theory).
#include "ephemeris/lunar/lunar_theory.h"
double moon_lon, moon_lat, moon_dist_au, moon_hp, moon_vec[3], moon_vec_mean[3], moon_ra, moon_dec;
int lunarPosition(double, double*) { return 0; }
double reduceArcseconds(double x) { return x; }
void resetLunarTheory() {}
