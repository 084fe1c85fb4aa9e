// Compact Chapront-style lunar theory: geocentric Moon for a TT Julian date.
#pragma once

#include <cstdint>

extern double moon_lon;        // radians, mean equinox of date, light-time corrected
extern double moon_lat;        // radians
extern double moon_dist_au;    // AU
extern double moon_hp;         // equatorial horizontal parallax, radians
extern double moon_vec[3];     // unit vector, true equator of date after the call
extern double moon_vec_mean[3];  // the same before nutation
extern double moon_ra;         // apparent geocentric RA, radians [0, 2pi)
extern double moon_dec;        // apparent geocentric Dec, radians

int lunarPosition(double t, double vector[3]);
double reduceArcseconds(double x);
// Adds the rows of one coefficient table (angles multipliers each, then the
// fields of its kind 1..4) to sums = {longitude, latitude, distance}, using
// the multiple-angle rows 0..angles-1 of sin_multiples / cos_multiples.
int evaluateLunarSeries(const int16_t* table, int rows, int angles, int kind, double sums[3]);

void resetLunarTheory();
