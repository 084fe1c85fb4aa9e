// IAU 1980 nutation (106 terms) and the multiple-angle tables shared with
// the lunar theory.
#pragma once

#include <cstdint>

#include "ephemeris/base/trace.h"
#include "ephemeris/solar/precession.h"

// sin(j a) and cos(j a), j = 1..8, of up to five angles: rows of work for
// the nutation series and the lunar theory.
struct Multiples {
    double sin[5][8] = {};
    double cos[5][8] = {};
};

// The rotation from the mean to the true equator and equinox that nutate
// last built, with the three angles it was built from.
struct NutationRotation {
    double mean_obliquity = 0.0;  // radians
    double longitude = 0.0;
    double obliquity = 0.0;
    bool built = false;
    double r[3][3] = {};
};

// The nutation of the last date asked for.
struct Nutation {
    double longitude = 0.0;  // radians
    double obliquity = 0.0;  // radians
    double date = -1.0;      // TT Julian date of the values, -1 = none yet
    NutationRotation rotation;
};

void sinCosMultiples(Multiples& m, int16_t k, double a, int16_t n);
void nutationAngles(Nutation& nut, Multiples& m, double J);  // J: TT; kept for the date
// Mean equator and equinox of J -> true; traces the correction.
void nutate(Nutation& nut, Multiples& m, Obliquity& o, double J, double p[3], const Trace& trace);
