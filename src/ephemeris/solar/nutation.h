// IAU 1980 nutation (106 terms) and the multiple-angle tables shared with
// the lunar theory.
#pragma once

#include <cstdint>

extern double sin_multiples[5][8];
extern double cos_multiples[5][8];
extern double nutation_longitude;  // radians
extern double nutation_obliquity;  // radians

int sinCosMultiples(int16_t k, double a, int16_t n);
int nutationAngles(double J);        // J: TT; cached on the date
int nutate(double J, double p[3]);   // mean equator/equinox of J -> true

void resetNutation();
