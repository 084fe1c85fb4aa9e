// The apparent Moon through the computation entry: the apparent place
// against libnova's ELP 2000-82B precessed and nutated with ERFA, moonset at
// Jerusalem against libnova's rise/set, the rates across 0h, the phase and
// the trace lines.
#include "ephemeris/lunar/apparent_moon.h"

#include <erfa.h>
#include <gtest/gtest.h>
#include <libnova/julian_day.h>
#include <libnova/lunar.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ephemeris/base/angles.h"
#include "ephemeris/local/topocentric.h"
#include "ephemeris/lunar/lunar_theory.h"
#include "ephemeris/solar/apparent_sun.h"
#include "ephemeris/solar/earth_orbit.h"
#include "ephemeris/solar/precession.h"
#include "sky/compute.h"
#include "support/harness.h"
#include "ephemeris/support/observers.h"
#include "ephemeris/support/trace_capture.h"

namespace {

constexpr double kJ2000 = 2451545.0;
constexpr double kLightKmPerDay = 299792.458 * 86400.0;

double hoursOf(int16_t h, int16_t m, double s) { return h + m / 60.0 + s / 3600.0; }

// The Moon for a UT instant through the computation entry, slot 1, at
// Jerusalem.
void moonAt(Sky& sky, double jd_ut_instant) {
    storeSlotDate(sky, jd_ut_instant, 1);
    computeForSlot(sky, jerusalemObserver(), kBodyMoon, 1, kDateFromSlot);
}

// libnova's geometric ELP 2000-82B Moon (mean ecliptic and equinox of
// J2000, km) at the instant t_emit, rotated to the equator of J2000 and
// carried to the true equator and equinox of jd_tt with ERFA's IAU 1976
// precession and IAU 1980 nutation. RA, Dec in radians; returns the distance.
double libnovaApparentFrom(double t_emit, double jd_tt, double* ra, double* dec) {
    ln_rect_posn m;
    ln_get_lunar_geo_posn(t_emit, &m, 0.0);
    const double eps0 = eraObl80(kJ2000, 0.0);
    double v[3] = {m.X, m.Y * std::cos(eps0) - m.Z * std::sin(eps0),
                   m.Y * std::sin(eps0) + m.Z * std::cos(eps0)};
    double p[3][3], n[3][3], w[3], u[3];
    eraPmat76(jd_tt, 0.0, p);
    eraNutm80(jd_tt, 0.0, n);
    eraRxp(p, v, w);
    eraRxp(n, w, u);
    eraC2s(u, ra, dec);
    *ra = eraAnp(*ra);
    return std::sqrt(m.X * m.X + m.Y * m.Y + m.Z * m.Z);
}

// The same at the light-retarded instant, the light time from the distance.
void libnovaApparent(double jd_tt, double* ra, double* dec) {
    ln_rect_posn m;
    ln_get_lunar_geo_posn(jd_tt, &m, 0.0);
    const double r = std::sqrt(m.X * m.X + m.Y * m.Y + m.Z * m.Z);
    libnovaApparentFrom(jd_tt - r / kLightKmPerDay, jd_tt, ra, dec);
}

TEST(ApparentMoon, PlaceAgainstLibnovaPrecessedAndNutated) {
    Sky sky;
    double worst_ra = 0.0, worst_dec = 0.0, sum2 = 0.0;
    int n = 0;
    // 301 instants from 1800 to 2100, odd fractions of the day.
    for (double jd = 2378496.5 + 0.137; jd < 2488069.5; jd += 364.03) {
        moonAt(sky, jd);
        const Time2& s = sky.time2[1];
        const double ra = hoursOf(s.gcra_h, s.gcra_m, s.gcra_s) * 15.0 * kRadPerDeg;
        const double dec = s.gcdec_sign * hoursOf(s.gcdec_d, s.gcdec_m, s.gcdec_s) * kRadPerDeg;
        EXPECT_NEAR(ra, sky.lunar.theory.ra, 1e-12);
        EXPECT_NEAR(dec, sky.lunar.theory.dec, 1e-12);
        double ref_ra, ref_dec;
        libnovaApparent(sky.jd_tdt, &ref_ra, &ref_dec);
        const double dra = std::remainder(ra - ref_ra, kTwoPi) * std::cos(dec) * kArcsecPerRad;
        const double ddec = (dec - ref_dec) * kArcsecPerRad;
        worst_ra = std::fmax(worst_ra, std::fabs(dra));
        worst_dec = std::fmax(worst_dec, std::fabs(ddec));
        sum2 += dra * dra + ddec * ddec;
        ++n;
    }
    std::printf("[measured] apparent Moon vs libnova ELP 2000-82B + ERFA precession/nutation, "
                "1800-2100, %d dates: RA cos(Dec) max %.2f\", Dec max %.2f\", rms %.2f\"\n",
                n, worst_ra, worst_dec, std::sqrt(sum2 / (2 * n)));
    EXPECT_LT(worst_ra, 12.0);
    EXPECT_LT(worst_dec, 12.0);
}

// Geocentric altitude of the Moon's centre less the set threshold of the
// rise/set estimate (sine of 0.7274924 parallax - 34'), from the oracle
// place and ERFA's sidereal time, for a UT instant.
double oracleSetFunction(double ut, double delta_t_days, double lon, double lat) {
    const double tt = ut + delta_t_days;
    // Light time of the mean distance: within 0.07 s of the true one.
    double ra, dec;
    const double r = libnovaApparentFrom(tt - 384400.0 / kLightKmPerDay, tt, &ra, &dec);
    double dpsi, deps;
    eraNut80(tt, 0.0, &dpsi, &deps);
    const double last = eraGmst82(ut, 0.0) + dpsi * std::cos(eraObl80(tt, 0.0)) + lon;
    const double sin_alt = std::sin(dec) * std::sin(lat) + std::cos(dec) * std::cos(last - ra) * std::cos(lat);
    const double n = std::sin(0.7274924 * std::asin(6378.14 / r) - 0.009890586494634533);
    return sin_alt - n;
}

TEST(ApparentMoon, MoonsetAtJerusalemAgainstLibnova) {
    Sky sky;
    const Observer observer = jerusalemObserver();
    ln_lnlat_posn site;
    site.lng = observer.longitude;
    site.lat = observer.latitude;
    const double lon = observer.longitude * kRadPerDeg, lat = observer.latitude * kRadPerDeg;
    double worst_rst = 0.0, sum_rst = 0.0, sum2_rst = 0.0, worst_exact = 0.0;
    int n = 0;
    // 300 days from 1990 to 2010.
    for (double day = 2447892.5; day < 2455197.5; day += 24.37) {
        const double jd0 = std::floor(day) + 0.5;
        ln_rst_time rst;
        if (ln_get_lunar_rst(jd0, &site, &rst) != 0) continue;
        // The Moon an hour before it sets, as the evening reckoning sees it.
        moonAt(sky, rst.set - 1.0 / 24.0);
        const Time2& s = sky.time2[1];
        const double day_start = std::floor(sky.jd_ut - 0.5) + 0.5;
        const double mine = day_start + hoursOf(s.mset_h, s.mset_m, s.mset_s) / 24.0;
        const double d = (mine - rst.set) * 1440.0;
        worst_rst = std::fmax(worst_rst, std::fabs(d));
        sum_rst += d;
        sum2_rst += d * d;
        // The exact crossing of the same threshold by the oracle place
        // (secant steps from libnova's set time).
        const double dt = sky.jd_tdt - sky.jd_ut;
        double t0 = rst.set - 0.002, t1 = rst.set + 0.002;
        double f0 = oracleSetFunction(t0, dt, lon, lat), f1 = oracleSetFunction(t1, dt, lon, lat);
        for (int k = 0; k < 3 && f1 != f0; ++k) {
            const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
            t0 = t1;
            f0 = f1;
            t1 = t2;
            f1 = oracleSetFunction(t1, dt, lon, lat);
        }
        worst_exact = std::fmax(worst_exact, std::fabs(mine - t1) * 1440.0);
        ++n;
    }
    std::printf("[measured] moonset at Jerusalem, 1990-2010, %d dates: vs libnova ln_get_lunar_rst "
                "max %.2f min, mean %.2f min, rms %.2f min; vs the exact crossing of the oracle place "
                "max %.3f min\n", n, worst_rst, sum_rst / n, std::sqrt(sum2_rst / n), worst_exact);
    ASSERT_GE(n, 250);
    // The estimate itself: against the oracle place's exact crossing.
    EXPECT_LT(worst_exact, 0.1);
    // libnova's own rise/set interpolation departs by up to 4 minutes from
    // the exact crossing of its own place and horizon; the 2-minute goal
    // against it is out of reach, this bound only catches gross faults.
    EXPECT_LT(worst_rst, 4.5);
    EXPECT_LT(std::fabs(sum_rst / n), 1.0);
}

// Finds a TT instant within the 0.001-day window in which the lunar
// theory's right ascension (or longitude) passes through 0.
double instantOfZeroPassage(bool longitude) {
    SolarState solar;
    MoonTheory moon;
    double t = 2451545.0;
    double prev = 0.0;
    for (int k = 0; k < 40000; ++k, t += 0.001) {
        obliquity(solar.obliquity, t);
        lunarPosition(t, moon.vec, moon, solar, t, Trace{});
        double v = longitude ? moon.lon : moon.ra;
        if (k > 0 && prev > 6.0 && v < 0.3) return t - 0.0004;
        prev = v;
    }
    return 0.0;
}

// The Moon's chain for a TT instant, the time scales and the Earth set as
// the computation entry sets them, on the working state the test keeps:
// the apparent place, then the topocentric place at Jerusalem.
struct MoonChain {
    SolarState solar;
    LunarState lunar;
    GeocentricPlace g{};
    BodyPlace place{};
    void at(double tt, const Trace& trace) {
        const double jd_ut = tt - 64.0 / 86400.0;
        keplerPosition(tt, &solar.earth_orbit, solar.earth_helio, solar.earth_polar, solar.obliquity);
        g = apparentMoon(solar, lunar, tt, place, trace);
        const BodyMotion motion = {kBodyMoon, g.ra_rate, g.dec_rate, lunar.polar[2]};
        topocentricPlace(g, jd_ut, tt, motion, jerusalemObserver(), solar, place, trace);
    }
    // The same with the trace on; returns it.
    std::string traced(double tt) {
        at(tt, capturingTrace(true));
        return takeCapturedTrace();
    }
};

double phaseDays(const std::string& out) {
    size_t p = out.find("Phase ");
    if (p == std::string::npos) return NAN;
    return std::atof(out.c_str() + p + 6);
}

TEST(ApparentMoon, RatesStayTrueWhenTheMoonPassesZero) {
    MoonChain chain;
    const double t_ra = instantOfZeroPassage(false);
    ASSERT_NE(t_ra, 0.0);
    chain.at(t_ra, Trace{});
    // The Moon's RA advances 0.15 to 0.35 radian a day; a full turn in the
    // difference would make it about -6283.
    EXPECT_GT(chain.g.ra_rate, 0.15);
    EXPECT_LT(chain.g.ra_rate, 0.35);
    const double transit = hoursOf(chain.place.transit.h, chain.place.transit.m, chain.place.transit.s);
    chain.at(t_ra + 0.002, Trace{});
    const double transit_later = hoursOf(chain.place.transit.h, chain.place.transit.m, chain.place.transit.s);
    EXPECT_NEAR(transit, transit_later, 0.01);

    // The longitude rate feeds the phase line: it must be continuous
    // across the passage of the longitude through 0.
    const double t_lon = instantOfZeroPassage(true);
    ASSERT_NE(t_lon, 0.0);
    const std::string at = chain.traced(t_lon);
    const std::string later = chain.traced(t_lon + 0.01);
    const double a = phaseDays(at), b = phaseDays(later);
    ASSERT_FALSE(std::isnan(a));
    ASSERT_FALSE(std::isnan(b));
    EXPECT_NEAR(std::fabs(a - b), 0.01, 0.011) << at << "\n" << later;
}

TEST(ApparentMoon, PhaseAtThePrincipalPhasesOfJanuary2000) {
    struct Case { double jd_ut; const char* name; double fraction; };
    // New moon 6 Jan 18:14, first quarter 14 Jan 13:34, full moon 21 Jan
    // 04:40, last quarter 28 Jan 07:57 (UT).
    const Case cases[] = {{2451550.2597, "New Moon\n", 0.0}, {2451558.0653, "First Quarter\n", 0.5},
                          {2451564.6944, "Full Moon\n", 1.0}, {2451571.8313, "Third Quarter\n", 0.5}};
    for (const Case& c : cases) {
        Sky sky;
        sky.trace.on = true;
        std::string out;
        runCaptured("", [&] { moonAt(sky, c.jd_ut); }, &out);
        size_t p = out.find("Phase ");
        ASSERT_NE(p, std::string::npos) << out;
        EXPECT_NE(out.find(c.name, p), std::string::npos) << out;
        EXPECT_LT(phaseDays(out), 0.05) << out;
        size_t f = out.find("  Illuminated fraction ");
        ASSERT_NE(f, std::string::npos);
        EXPECT_NEAR(std::atof(out.c_str() + f + 23), c.fraction, 0.02) << out;
    }
}

TEST(ApparentMoon, TraceLinesAndSlotFields) {
    Sky sky;
    std::string quiet;
    runCaptured("", [&] { moonAt(sky, 2451545.0); }, &quiet);
    EXPECT_EQ(quiet, "");
    const Time2 s = sky.time2[1];
    const MoonTheory& moon = sky.lunar.theory;
    const double* moon_polar = sky.lunar.polar;
    // Semidiameter and parallax as the computation stores them.
    const double hp = moon.hp * kDegPerRad;
    EXPECT_NEAR(s.hp_deg, hp, 1e-9);
    EXPECT_NEAR(hoursOf(s.hp_d, s.hp_m, s.hp_s), hp, 1e-9);
    EXPECT_NEAR(hoursOf(s.sd_d, s.sd_m, s.sd_s), 0.272453 * hp + 0.0799 / 3600.0, 1e-9);
    EXPECT_NEAR(moon_polar[2] * 149597870.66, moon.dist_au * 149597870.66, 0.01);
    EXPECT_EQ(moon_polar[0], moon.lon);
    EXPECT_EQ(moon_polar[1], moon.lat);
    EXPECT_EQ(s.moon_dist, moon_polar[2]);

    Sky traced;
    traced.trace.on = true;
    std::string out;
    runCaptured("", [&] { moonAt(traced, 2451545.0); }, &out);
    const char* in_order[] = {"Apparent geocentric longitude ", " deg   latitude ", " deg\nDistance ",
                              " Earth-radii\nHorizontal parallax  ", "Semidiameter  ",
                              "\nElongation from sun ", " deg,  Illuminated fraction ", "\nPhase ",
                              "    Apparent:  R.A.", "Declination", "\n"};
    size_t at = 0;
    for (const char* piece : in_order) {
        size_t p = out.find(piece, at);
        ASSERT_NE(p, std::string::npos) << "missing \"" << piece << "\" in\n" << out;
        at = p + std::string(piece).size();
    }
    // The parallax is printed twice, once more after the semidiameter.
    size_t sd = out.find("Semidiameter");
    size_t hp1 = out.find("Horizontal parallax");
    std::string parallax_text = out.substr(hp1 + 19, sd - hp1 - 19);
    EXPECT_NE(out.find(parallax_text, sd), std::string::npos) << out;
    // The same slot fields as without the trace.
    EXPECT_EQ(traced.time2[1].gcra_h, s.gcra_h);
    EXPECT_EQ(traced.time2[1].gcra_m, s.gcra_m);
    EXPECT_DOUBLE_EQ(traced.time2[1].gcra_s, s.gcra_s);
    EXPECT_DOUBLE_EQ(traced.time2[1].hp_deg, s.hp_deg);
}

}  // namespace
