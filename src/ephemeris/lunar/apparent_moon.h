// Apparent place of the Moon for a computation's instant.
#pragma once

#include "ephemeris/base/body_place.h"
#include "ephemeris/base/trace.h"
#include "ephemeris/lunar/lunar_theory.h"
#include "ephemeris/solar/apparent_sun.h"
#include "ephemeris/solar/solar_state.h"

// The Moon's working state that one sky keeps between computations.
struct LunarState {
    MoonTheory theory;
    double polar[3] = {0.0, 0.0, 0.0};  // longitude, latitude (rad, mean equinox of date), distance (AU)
};

// The Moon at TT jd_tdt: fills out.gcra / gcdec / sd / hp / hp_deg and
// returns the geocentric place with its rates for the topocentric step.
GeocentricPlace apparentMoon(SolarState& s, LunarState& l, double jd_tdt, BodyPlace& out, const Trace& trace);
