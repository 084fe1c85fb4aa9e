// Rise, transit and set estimate: the transit, the hour-angle reduction,
// the altitude reached at the set time for each body's threshold, the
// circumpolar cases, and the printed lines.
#include "ephemeris/local/rise_set.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "history/places.h"
#include "ephemeris/lunar/apparent_moon.h"
#include "ephemeris/base/angles.h"
#include "ephemeris/solar/apparent_sun.h"
#include "shell/reset_state.h"
#include "support/harness.h"
#include "sky/compute.h"
#include "sky/process_sky.h"

namespace {

double slotHours(int16_t h, int16_t m, double s) { return h + m / 60.0 + s / 3600.0; }

// Altitude (degrees) of a body of fixed declination at hour angle H.
double altitudeAt(double phi, double dec, double H) {
    return std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(H)) *
           kDegPerRad;
}

void setUp(int16_t which_body) {
    resetState();
    setCalculationLocation(1);
    body = which_body;
    sky.tn = 0;
    ra_rate = 0.0;
    dec_rate = 0.0;
}

}  // namespace

TEST(SolarRiseSet, TransitAndHourAngleReduction) {
    struct Case {
        const char* name;
        double J;
        double H;
        double transit_hours;
    };
    const double k = 1.00273790934;
    const Case cases[] = {
        {"on_meridian_at_J", 2451545.25, 0.0, 18.0},
        {"east_three_half_pi", 2451545.25, 1.5 * kPi, 18.0 + 6.0 / k},
        {"west_quarter_turn", 2451545.0, 0.5 * kPi, 12.0 - 6.0 / k},
        {"several_turns", 2451545.0, 0.5 * kPi + 6.0 * kTwoPi, 12.0 - 6.0 / k},
        {"at_0h", 2451544.5, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUp(kBodySun);
        EXPECT_EQ(riseTransitSet(c.J, c.H, 0.1), 0);
        EXPECT_NEAR(slotHours(sky.time2[0].transit_h, sky.time2[0].transit_m, sky.time2[0].transit_s), c.transit_hours,
                    1e-9);
        EXPECT_EQ(store_code, 0);
    }
}

TEST(SolarRiseSet, SetTimeReachesEachBodysThreshold) {
    // With no motion, the body at the set time stands at the altitude of the
    // table: -50' for the Sun, -34' for others, and for the Moon at its mean
    // distance about +0.124 degrees.
    struct Case {
        const char* name;
        int16_t body;
        double dec;
        double threshold_deg;
        double tol;
    };
    const Case cases[] = {
        {"sun_winter", kBodySun, -0.40, -50.0 / 60.0, 1e-9},
        {"sun_summer", kBodySun, 0.40, -50.0 / 60.0, 1e-9},
        {"moon_mean_distance", kBodyMoon, 0.2, 0.124, 5e-4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUp(c.body);
        moon_polar[2] = 385000.52899 / 149597870.7;
        const double J = 2451545.0, H = 0.3;
        riseTransitSet(J, H, c.dec);
        const Time2& s = sky.time2[0];
        double set_h = c.body == kBodySun ? slotHours(s.sset_h, s.sset_m, s.sset_s)
                                          : slotHours(s.mset_h, s.mset_m, s.mset_s);
        double k = 1.00273790934;
        double H_set = H + (set_h - 12.0) / 24.0 * kTwoPi * k;
        double phi = observer.latitude * kRadPerDeg;
        EXPECT_NEAR(altitudeAt(phi, c.dec, H_set), c.threshold_deg, c.tol);
        EXPECT_GT(H_set, 0.0) << "sets west of the meridian";
    }
}

TEST(SolarRiseSet, DeclinationRateCorrectionFollowsTheMotion) {
    // With a declination moving like the Sun's near an equinox, the altitude
    // at the corrected set time (declination taken there) is nearer -50'.
    setUp(kBodySun);
    const double J = 2450163.0, H = 0.4, dec = 0.0;  // 1996 Mar 20, noon
    dec_rate = 0.0069;
    riseTransitSet(J, H, dec);
    const Time2& s = sky.time2[0];
    double set_h = slotHours(s.sset_h, s.sset_m, s.sset_s);
    double days = (set_h - 12.0) / 24.0;
    double phi = observer.latitude * kRadPerDeg;
    double alt = altitudeAt(phi, dec + dec_rate * days, H + days * kTwoPi * 1.00273790934);
    EXPECT_NEAR(alt, -50.0 / 60.0, 0.002);
}

TEST(SolarRiseSet, NoRiseOrSetKeepsTheSetFields) {
    struct Case {
        const char* name;
        double latitude;
        double dec;
    };
    const Case cases[] = {
        {"circumpolar", 80.0, 1.2},
        {"never_rises", 80.0, -1.2},
        {"pole", 90.0, 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setUp(kBodySun);
        observer.latitude = c.latitude;
        sky.time2[0].sset_h = 77;
        printing = 1;
        std::string out;
        runCaptured("", [&] { riseTransitSet(2451545.0, 0.2, c.dec); }, &out);
        printing = 0;
        EXPECT_EQ(sky.time2[0].sset_h, 77);
        EXPECT_EQ(out.find("rises"), std::string::npos) << out;
        EXPECT_EQ(out.rfind("approx local meridian transit", 0), 0u) << out;
    }
}

TEST(SolarRiseSet, PrintedLinesAndOtherBodies) {
    setUp(kBodySun);
    printing = 1;
    std::string out;
    runCaptured("", [&] { riseTransitSet(2451545.25, 0.0, 0.1); }, &out);
    EXPECT_EQ(out.rfind("approx local meridian transit 18h 00m 00.000s  UT  (date + 0.75000)\n"
                        "rises approx ",
                        0),
              0u)
        << out;
    EXPECT_NE(out.find("  UT,  sets approx "), std::string::npos);
    EXPECT_EQ(out.substr(out.size() - 5), "  UT\n");

    // A body other than the Sun and the Moon prints its rising but stores
    // and prints no set time.
    setUp(2);
    sky.time2[0].sset_h = 55;
    sky.time2[0].mset_h = 66;
    printing = 1;
    runCaptured("", [&] { riseTransitSet(2451545.25, 0.0, 0.1); }, &out);
    EXPECT_EQ(sky.time2[0].sset_h, 55);
    EXPECT_EQ(sky.time2[0].mset_h, 66);
    EXPECT_NE(out.find("UT,  sets approx UT\n"), std::string::npos) << out;
    printing = 0;
}
