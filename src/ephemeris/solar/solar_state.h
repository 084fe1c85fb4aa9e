// The working state of the solar computations that one sky keeps from one
// computation to the next: the Earth's orbit record, the Earth's vectors of
// the computation in hand, and the obliquity and nutation of the last date.
#pragma once

#include "ephemeris/solar/earth_orbit.h"
#include "ephemeris/solar/nutation.h"
#include "ephemeris/solar/precession.h"

struct SolarState {
    Orbit earth_orbit = earthOrbitAtStart();
    double earth_helio[3] = {0.0, 0.0, 0.0};  // equatorial rectangular, J2000, AU
    double earth_polar[3] = {0.0, 0.0, 0.0};  // ecliptic longitude (unreduced), latitude (rad), distance (AU)
    // The Earth of the last computation's instant, kept for the next one at
    // the same TT instant (the Moon after the Sun of one evening): the Kepler
    // solution depends on the instant alone.
    double earth_at_jd = -1.0;
    double earth_helio_at[3] = {0.0, 0.0, 0.0};
    double earth_polar_at[3] = {0.0, 0.0, 0.0};
    Obliquity obliquity;
    Nutation nutation;
    Multiples multiples;
};
