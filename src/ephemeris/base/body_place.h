// What one computation of the Sun or the Moon gives for a time slot: the
// apparent geocentric place, the topocentric place with and without
// refraction, altitude and azimuth, the times of transit and setting, and
// the Moon's semidiameter and parallax. A routine that cannot give a value
// (no setting on a day of polar day, say) leaves the field as it was, so the
// record is filled from the slot before and stored back after.
#pragma once

#include "ephemeris/base/sexagesimal.h"

struct BodyPlace {
    Hms gcra;                   // apparent geocentric RA
    Dms gcdec;                  // apparent geocentric Dec
    Hms tcra;                   // topocentric RA with refraction
    Dms tcdec;
    Hms tcra_nr;                // topocentric RA without refraction
    Dms tcdec_nr;
    double alt, azm;            // with refraction, degrees
    double refraction;          // degrees
    double alt_nr, azm_nr;      // without refraction, degrees
    Dms sd;                     // Moon's semidiameter
    Dms hp;                     // Moon's horizontal parallax
    double hp_deg;              // the same in decimal degrees
    Hms set;                    // setting time, UT (Sun or Moon)
    Hms transit;                // approximate meridian transit, UT
    double distance;            // geocentric distance, AU
};
