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
    Obliquity obliquity;
    Nutation nutation;
    Multiples multiples;
};
