// Mean obliquity of the ecliptic and precession between J2000 and a date:
// IAU 1976 near J2000, long-term models for remote epochs.
#pragma once

#include <cstdint>

// The mean obliquity of the last date asked for, with its cosine and sine,
// and those of the date asked for before it (the computations go back and
// forth between J2000 and the date in hand).
struct Obliquity {
    double mean = 0.0;  // radians
    double cos = 0.0;
    double sin = 0.0;
    double date = -1.0;  // TT Julian date of the values, -1 = none yet
    double earlier_mean = 0.0;
    double earlier_cos = 0.0;
    double earlier_sin = 0.0;
    double earlier_date = -1.0;
};

void obliquity(Obliquity& o, double J);  // J: TT Julian date; kept for the date
// direction +1: equinox of J -> J2000; -1: J2000 -> equinox of J. Leaves o
// at the obliquity of the equinox the vector ends on (far from J2000).
void precess(double R[3], double J, int16_t direction, Obliquity& o);
