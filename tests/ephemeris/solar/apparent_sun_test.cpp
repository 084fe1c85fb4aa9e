// The apparent Sun: the stated place at J2000, the rates of right ascension
// and declination through the year, deltaRaDec's two branches, and the
// trace of one Sun computation with printing on.
#include "ephemeris/solar/apparent_sun.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "history/places.h"
#include "ephemeris/base/angles.h"
#include "ephemeris/solar/earth_orbit.h"
#include "shell/reset_state.h"
#include "support/harness.h"
#include "sky/compute.h"
#include "sky/process_sky.h"

namespace {

// Runs the Sun's chain for a TT instant, as the computation entry does.
std::string sunAt(double jd_tt, bool trace) {
    resetState();
    setCalculationLocation(1);
    sky.tn = 0;
    body = kBodySun;
    sky.jd_tdt = jd_tt;
    sky.jd_ut = jd_tt - 64.0 / 86400.0;
    keplerPosition(sky.jd_tdt, &earth_orbit, earth_helio, earth_polar);
    printing = trace ? 1 : 0;
    std::string out;
    runCaptured("", [] { apparentSun(); }, &out);
    printing = 0;
    return out;
}

double slotRaHours() { return sky.time2[0].gcra_h + sky.time2[0].gcra_m / 60.0 + sky.time2[0].gcra_s / 3600.0; }
double slotDecDegrees() {
    const Time2& s = sky.time2[0];
    return s.gcdec_sign * (s.gcdec_d + s.gcdec_m / 60.0 + s.gcdec_s / 3600.0);
}

}  // namespace

TEST(SolarApparentSun, PlaceAtJ2000) {
    std::string out = sunAt(2451545.0, true);
    EXPECT_NE(out.find("light time 8.178"), std::string::npos) << out;
    EXPECT_NE(out.find("Apparent longitude 280.368 deg\n"), std::string::npos) << out;
    EXPECT_EQ(sky.time2[0].gcra_h, 18);
    EXPECT_EQ(sky.time2[0].gcra_m, 45);
    EXPECT_NEAR(sky.time2[0].gcra_s, 6.5, 0.05);
    EXPECT_NEAR(slotRaHours(), 18.7518, 5e-5);
    EXPECT_NEAR(slotDecDegrees(), -23.0328, 5e-5);
    EXPECT_EQ(sky.time2[0].gcdec_sign, -1);
    EXPECT_NEAR(sky.time2[0].sun_dist, 0.983318, 5e-7);
    EXPECT_NEAR(ra_rate, 0.01927, 5e-5);

    // Without printing, the same stores and not a byte of output.
    double ra = slotRaHours();
    EXPECT_EQ(sunAt(2451545.0, false), "");
    EXPECT_EQ(slotRaHours(), ra);
}

TEST(SolarApparentSun, RatesThroughTheYear) {
    struct Case {
        const char* name;
        double jd_tt;
        double ra_rate, ra_tol;
        double dec_rate, dec_tol;
    };
    const Case cases[] = {
        {"march_equinox_1996", 2450163.0, 0.01590, 5e-5, 0.0069, 1e-4},
        {"september_equinox_1996", 2450349.25, 0.0, -1.0, -0.0068, 1e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sunAt(c.jd_tt, false);
        if (c.ra_tol > 0.0) {
            EXPECT_NEAR(ra_rate, c.ra_rate, c.ra_tol);
        }
        EXPECT_NEAR(dec_rate, c.dec_rate, c.dec_tol);
    }
    // Over a year the rate of right ascension stays in its band, and the
    // rate of declination changes sign at the solstices.
    double lo = 1.0, hi = 0.0;
    for (double J = 2450083.5; J < 2450083.5 + 366.0; J += 1.0) {
        sunAt(J, false);
        lo = std::min(lo, ra_rate);
        hi = std::max(hi, ra_rate);
    }
    EXPECT_GT(lo, 0.0156);  // measured 0.01565 and 0.01937 in 1996
    EXPECT_LT(hi, 0.0194);
    sunAt(2450255.5 - 3.0, false);  // June 1996 solstice, 20 June 21h UT
    EXPECT_GT(dec_rate, 0.0);
    sunAt(2450255.5 + 3.0, false);
    EXPECT_LT(dec_rate, 0.0);
}

TEST(SolarDeltaRaDec, Branches) {
    struct Case {
        const char* name;
        double p0[3], p1[3];
        double dra, ddec, tol;
    };
    const double a = 1e-4;
    const Case cases[] = {
        {"identical_small_branch", {0.3, 0.4, 0.5}, {0.3, 0.4, 0.5}, 0.0, 0.0, 0.0},
        {"across_ra_zero_large", {std::cos(-0.01), std::sin(-0.01), 0.0}, {std::cos(0.01), std::sin(0.01), 0.0},
         0.02, 0.0, 1e-12},
        {"across_ra_zero_reverse", {std::cos(0.01), std::sin(0.01), 0.0}, {std::cos(-0.01), std::sin(-0.01), 0.0},
         -0.02, 0.0, 1e-12},
        {"small_differential", {1.0, 0.0, 0.0}, {std::cos(a), std::sin(a), 0.0}, a, 0.0, 1e-11},
        {"small_in_declination", {1.0, 0.0, 0.0}, {std::cos(a), 0.0, std::sin(a)}, 0.0, a, 1e-11},
        {"zero_vector_large", {0.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, 0.5 * 3.141592653589793, 0.0, 1e-15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double dra = 99.0, ddec = 99.0;
        EXPECT_EQ(deltaRaDec(c.p0, c.p1, &dra, &ddec), 0);
        EXPECT_NEAR(dra, c.dra, c.tol);
        EXPECT_NEAR(ddec, c.ddec, c.tol);
    }
}

TEST(SolarShowCorrection, PrintsOnlyWithPrinting) {
    resetState();
    const double p[3] = {1.0, 0.0, 0.0};
    const double dp[3] = {0.0, 1e-5, 2e-5};
    std::string out;
    runCaptured("", [&] { showCorrection("aberration", p, dp); }, &out);
    EXPECT_EQ(out, "");
    printing = 1;
    runCaptured("", [&] { showCorrection("aberration", p, dp); }, &out);
    printing = 0;
    EXPECT_EQ(out, "aberration dRA 0.138s dDec 4.13\"\n");
}

TEST(SolarComputeForSlot, SunTraceLinesInOrder) {
    resetState();
    setCalculationLocation(1);
    storeSlotDate(sky, 2450163.25, 0);  // 1996 March 20, 18:00
    printing = 1;
    std::string out;
    runCaptured("", [] { computeForSlot(kBodySun, 0, 1); }, &out);
    printing = 0;
    const std::vector<std::string> lines = {
        "ecliptic long  ",  " lat ",  " rad 9.",  "E-01\n",
        "light time 8.",  "m,  aberration dRA ",  "nutation dRA ",
        "    Apparent:  R.A.  ", "Dec. ", "\"  \n",
        "Apparent longitude 0.", " deg\n",
        "Local apparent sidereal time ", "\n",
        "approx local meridian transit ", "UT  (date + 0.", ")\n",
        "rises approx ", "UT,  sets approx ", "UT\n",
        "diurnal parallax dRA ", "diurnal aberration dRA ",
        "atmospheric refraction ", " deg  dRA ", "\"\n",
        "Topocentric:  Altitude -", " deg, Azimuth ", " deg\n",
        "Topocentric: R.A.", " Dec.", "\n",
    };
    size_t at = 0;
    for (const std::string& piece : lines) {
        size_t found = out.find(piece, at);
        ASSERT_NE(found, std::string::npos) << "missing \"" << piece << "\" after offset " << at << " in\n"
                                            << out;
        at = found + piece.size();
    }
    EXPECT_EQ(at, out.size()) << "nothing after the topocentric line";
    // The slot has the computation's results.
    EXPECT_EQ(sky.time2[0].jd, 2450163.25);
    EXPECT_EQ(sky.time2[0].ut_h, 18);
    EXPECT_EQ(sky.time2[0].gcra_h, 0);  // at the equinox
    EXPECT_EQ(tod_h, 18);
    EXPECT_LT(sky.time2[0].alt, 0.0);
    EXPECT_EQ(sky.time2[0].sset_h, 15);  // sunset at Jerusalem, about 15:50 UT
}
