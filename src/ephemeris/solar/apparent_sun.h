// Apparent geocentric place of the Sun, and the shared vector reductions
// showPosition, showCorrection and deltaRaDec.
#pragma once

#include "ephemeris/base/body_place.h"
#include "ephemeris/base/trace.h"
#include "ephemeris/solar/solar_state.h"

// An apparent geocentric place with the rates of its change, handed on to
// the topocentric reduction.
struct GeocentricPlace {
    double ra;        // radians
    double dec;       // radians
    double distance;  // AU
    double ra_rate;   // radians per day
    double dec_rate;  // radians per day
};

// The Sun for the TT instant jd_tdt, from the Earth's vectors in s (the
// computation's Kepler step); fills out.gcra / out.gcdec.
GeocentricPlace apparentSun(SolarState& s, double jd_tdt, BodyPlace& out, const Trace& trace);
// RA and Dec of p into pol (ra, dec, distance) and as sexagesimal parts.
int showPosition(const char* label, const double p[3], double pol[3], Hms* ra, Dms* dec, const Trace& trace);
int showCorrection(const char* label, const double p[3], const double dp[3], const Trace& trace);
int deltaRaDec(const double p0[3], const double p1[3], double* dra, double* ddec);
