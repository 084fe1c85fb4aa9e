// Mean obliquity of the ecliptic and precession between J2000 and a date:
// IAU 1976 near J2000, long-term models for remote epochs.
#pragma once

#include <cstdint>

extern double mean_obliquity;  // radians, of the last date passed to obliquity
extern double cos_obliquity;
extern double sin_obliquity;

int obliquity(double J);  // J: TT Julian date; cached on the date
// direction +1: equinox of J -> J2000; -1: J2000 -> equinox of J.
int precess(double R[3], double J, int16_t direction);

void resetPrecession();
