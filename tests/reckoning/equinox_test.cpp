// The spring equinox search against an independent equinox, its end far
// from J2000, and the biblical day number of an instant.
#include <erfa.h>
#include <gtest/gtest.h>
#include <libnova/libnova.h>

#include <cmath>
#include <string>

#include "history/places.h"
#include "reckoning/equinox.h"
#include "reckoning/reckoner.h"
#include "reckoning/year.h"
#include "sky/slots.h"
#include "support/harness.h"
#include "time/calendar.h"
#include "time/delta_t.h"

namespace {

constexpr double kRadPerDeg = M_PI / 180.0;

// Apparent declination of the Sun (radians, true equator of date) at TT:
// libnova's geometric Sun (VSOP87, J2000 ecliptic) with annual aberration,
// rotated to the J2000 equator, then ERFA's long-term precession (Vondrak
// et al. 2011) and IAU 2000A nutation to the true equator of date.
double sunDeclinationTT(double tt) {
    ln_helio_posn sun;  // geocentric geometric Sun: L, B in degrees, R in AU
    ln_get_solar_geom_coords(tt, &sun);
    const double lon = (sun.L - 20.4898 / 3600.0 / sun.R) * kRadPerDeg;
    const double lat = sun.B * kRadPerDeg;
    const double eps0 = 84381.406 / 3600.0 * kRadPerDeg;
    const double xe = std::cos(lat) * std::cos(lon), ye = std::cos(lat) * std::sin(lon), ze = std::sin(lat);
    double j2000[3] = {xe, ye * std::cos(eps0) - ze * std::sin(eps0), ye * std::sin(eps0) + ze * std::cos(eps0)};
    double rp[3][3];
    eraLtp(eraEpj(tt, 0.0), rp);
    double mean[3];
    eraRxp(rp, j2000, mean);
    double dpsi, deps;
    eraNut06a(tt, 0.0, &dpsi, &deps);
    double rn[3][3];
    eraNumat(eraObl06(tt, 0.0), dpsi, deps, rn);
    double tru[3];
    eraRxp(rn, mean, tru);
    return std::asin(tru[2]);
}

double ttToUt(double tt) {
    double ut = tt;
    for (int k = 0; k < 3; ++k) ut = tt - deltaT(1999.0 + (ut - 2451545.0) / 365.25).seconds / 86400.0;
    return ut;
}

// The equinox (UT) near the instant guess (UT): bisection in TT over four days.
double oracleEquinoxUt(double guess_ut) {
    double lo = guess_ut - 2.0 + deltaT(1999.0 + (guess_ut - 2451545.0) / 365.25).seconds / 86400.0;
    double hi = lo + 4.0;
    for (int k = 0; k < 50; ++k) {
        const double mid = 0.5 * (lo + hi);
        (sunDeclinationTT(mid) > 0.0 ? hi : lo) = mid;
    }
    return ttToUt(0.5 * (lo + hi));
}

// The records one reckoning works on, at Jerusalem.
struct Reckoning {
    Sky sky;
    ReckonedYear year;
    Observer observer = jerusalemObserver();
    Reckoner r{sky, year, observer};
};

// The year entry's start: 31 May of the year at 0 h.
void startAtYear(Reckoning& k, int32_t year) {
    setCalculationLocation(k.observer, 1);
    k.sky.jd_entry = calendarToJulian(year, 6, 0.0);
}

// The three equinoxes of a year agree with the independent ones to a few
// minutes, from the deep past to the far future of the program's range.
TEST(EquinoxTest, ThreeEquinoxesOfAYearMatchAnIndependentSearch) {
    for (int32_t year : {-2400, -1632, -587, 34, 1000, 1582, 2000, 2900}) {
        Reckoning k;
        startAtYear(k, year);
        setUpYearEquinoxes(k.r);
        const ReckonedYear& y = k.year;
        const Sky& sky = k.sky;
        const double expect[3] = {oracleEquinoxUt(y.equinox_jd), oracleEquinoxUt(y.prev_equinox_jd),
                                  oracleEquinoxUt(y.next_equinox_jd)};
        const double got[3] = {y.equinox_jd, y.prev_equinox_jd, y.next_equinox_jd};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(got[k], expect[k], 10.0 / 1440.0) << "year " << year << " equinox " << k;
        }
        EXPECT_NEAR(y.next_equinox_jd - y.equinox_jd, 365.24, 0.05) << year;
        EXPECT_NEAR(y.equinox_jd - y.prev_equinox_jd, 365.24, 0.05) << year;
        // Slot 2 holds the year's equinox with its civil date.
        EXPECT_EQ(sky.time2[2].jd, y.equinox_jd);
        EXPECT_EQ(sky.time2[2].year, year);
        EXPECT_EQ(sky.jd_entry, y.equinox_jd);
    }
    // The March equinox of 2000: 20 March, 07:35 UT.
    Reckoning k;
    startAtYear(k, 2000);
    setUpYearEquinoxes(k.r);
    EXPECT_NEAR(k.year.equinox_jd, 2451623.816, 5.0 / 1440.0);
}

// Far beyond the range of the solar theory (A.D. 32000 and the last year
// the entry accepts) the Sun's computed places no longer bring the coarse
// step below 5 degrees nor the declination within 0.000001 degree of zero;
// the search must still end after a bounded number of computations.
TEST(EquinoxTest, SearchEndsForFarFutureYears) {
    for (int32_t year : {32000, 53994}) {
        Reckoning k;
        startAtYear(k, year);
        const long before = k.sky.sun_computations;
        const double eq = findSpringEquinox(k.r, k.sky.jd_entry, 2);
        EXPECT_TRUE(std::isfinite(eq)) << year;
        EXPECT_LE(k.sky.sun_computations - before, 1 + 64 + 1 + 2 * 200) << year;
        EXPECT_EQ(k.sky.time2[2].jd, eq) << year;
    }
}

// Day numbers at Jerusalem (local mean noon at 0.9023 and midnight at 0.4023
// of the Julian day): 03:00 UT lies between them and keeps its civil date;
// 15:00 UT is before that day's sunset and keeps it too; 21:00 UT is after
// the sunset and belongs to the next day. At Greenwich every instant is
// compared with a sunset, with the same outcome.
TEST(EquinoxTest, DayNumberAtJerusalemAndGreenwich) {
    const struct {
        int32_t year;
        int16_t month;
        double day;
        double hour;
        int32_t offset;
    } cases[] = {
        {2000, 3, 20.0, 3.0, 0}, {2000, 3, 20.0, 15.0, 0}, {2000, 3, 20.0, 21.0, 1},
        {34, 3, 22.0, 3.0, 0},   {34, 3, 22.0, 15.0, 0},   {34, 3, 22.0, 21.0, 1},
        {-1632, 4, 7.0, 3.0, 0}, {-1632, 4, 7.0, 15.0, 0}, {-1632, 4, 7.0, 21.0, 1},
    };
    for (int location : {1, 0}) {
        for (const auto& c : cases) {
            Reckoning k;
            if (location == 1) {
                setCalculationLocation(k.observer, 1);
            } else {
                setCalculationLocation(k.observer, 2, 0.0, 51.48);
            }
            const double midnight = calendarToJulian(c.year, c.month, c.day);
            const int32_t civil = static_cast<int32_t>(midnight + 0.5);
            std::string out;
            int32_t got = 0;
            runCaptured("", [&] { got = dayNumberOfInstant(k.r, midnight + c.hour / 24.0); }, &out);
            EXPECT_EQ(got, civil + c.offset) << "location " << location << " " << c.year << " " << c.hour << " h";
            EXPECT_EQ(out.find("Debug Needed"), std::string::npos);
        }
    }
}

// An instant exactly at local mean noon or midnight (longitude 90 E: noon at
// 0.75, midnight at 0.25 of the Julian day) prints the message, pauses and
// takes the local civil date.
TEST(EquinoxTest, DayNumberExactlyAtNoonOrMidnight) {
    Reckoning k;
    setCalculationLocation(k.observer, 2, 90.0, 30.0);
    const struct {
        double t;
        int32_t expect;
    } cases[] = {{2451624.75, 2451625}, {2451624.25, 2451624}};
    for (const auto& c : cases) {
        std::string out;
        int32_t got = 0;
        runCaptured("", [&] { got = dayNumberOfInstant(k.r, c.t); }, &out);
        EXPECT_EQ(out.rfind("\n Debug Needed \nPress any key", 0), 0u) << out;
        EXPECT_EQ(got, c.expect) << c.t;
    }
}

}  // namespace
