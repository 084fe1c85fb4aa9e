// The Sun against independent libraries: the apparent geocentric place
// 1600-2100 against a reference built from libnova's VSOP87 Earth (mean
// ecliptic and equinox of J2000) with ERFA's IAU 1976 precession, IAU 1980
// nutation and annual aberration; and the setting time at Jerusalem
// 1990-2010 against libnova's rise/set search run on that reference place.
#include <erfa.h>
#include <gtest/gtest.h>
#include <libnova/earth.h>
#include <libnova/rise_set.h>

#include <cmath>
#include <cstdio>

#include "ephemeris/base/angles.h"
#include "ephemeris/solar/apparent_sun.h"
#include "ephemeris/solar/earth_orbit.h"
#include "sky/compute.h"
#include "ephemeris/support/observers.h"
#include "time/calendar.h"

namespace {

constexpr double kLightAuPerDay = 173.1446327;

// libnova's heliocentric Earth (VSOP87, TT argument) as J2000 equatorial
// rectangular coordinates, AU.
void earthJ2000(double jd_tt, double v[3]) {
    ln_helio_posn h;
    ln_get_earth_helio_coords(jd_tt, &h);
    double L = h.L * kRadPerDeg, B = h.B * kRadPerDeg;
    double x = h.R * std::cos(B) * std::cos(L), y = h.R * std::cos(B) * std::sin(L), z = h.R * std::sin(B);
    double eps = eraObl80(2451545.0, 0.0);
    v[0] = x;
    v[1] = y * std::cos(eps) - z * std::sin(eps);
    v[2] = y * std::sin(eps) + z * std::cos(eps);
}

// Apparent geocentric right ascension and declination of the Sun, true
// equator and equinox of date, radians; TT argument.
void referenceSun(double jd_tt, double* ra, double* dec) {
    double e[3], ep[3], em[3];
    const double h = 0.01;
    earthJ2000(jd_tt, e);
    earthJ2000(jd_tt + h, ep);
    earthJ2000(jd_tt - h, em);
    double r = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    double pnat[3], v[3];
    for (int k = 0; k < 3; ++k) {
        pnat[k] = -e[k] / r;  // the Sun does not move in the heliocentric frame
        v[k] = (ep[k] - em[k]) / (2.0 * h) / kLightAuPerDay;
    }
    double v2 = v[0] * v[0] + v[1] * v[1] + v[2] * v[2];
    double ppr[3];
    eraAb(pnat, v, r, std::sqrt(1.0 - v2), ppr);
    double rp[3][3], rn[3][3], mean[3], tru[3], dpsi, deps;
    eraPmat76(jd_tt, 0.0, rp);
    eraRxp(rp, ppr, mean);
    eraNut80(jd_tt, 0.0, &dpsi, &deps);
    eraNumat(eraObl80(jd_tt, 0.0), dpsi, deps, rn);
    eraRxp(rn, mean, tru);
    eraC2s(tru, ra, dec);
    *ra = eraAnp(*ra);
}

// TT - UT for the reference near the present: 32.184 s + TAI - UTC (the
// sub-second UT1 - UTC is left out; it moves sunset by milliseconds).
double referenceDeltaT(double jd_ut) {
    int iy, im, id;
    double fd, dat;
    eraJd2cal(jd_ut, 0.0, &iy, &im, &id, &fd);
    eraDat(iy, im, id, fd, &dat);
    return 32.184 + dat;
}

void referenceSunUt(double jd_ut, ln_equ_posn* pos) {
    double ra, dec;
    referenceSun(jd_ut + referenceDeltaT(jd_ut) / 86400.0, &ra, &dec);
    pos->ra = ra * kDegPerRad;
    pos->dec = dec * kDegPerRad;
}

// The program's Sun for a TT instant, without the computation entry.
void programSun(double jd_tt, double* ra, double* dec) {
    SolarState st;
    BodyPlace p{};
    keplerPosition(jd_tt, &st.earth_orbit, st.earth_helio, st.earth_polar, st.obliquity);
    apparentSun(st, jd_tt, p, Trace{});
    *ra = (p.gcra.h + p.gcra.m / 60.0 + p.gcra.s / 3600.0) * 15.0 * kRadPerDeg;
    *dec = p.gcdec.sign * (p.gcdec.d + p.gcdec.m / 60.0 + p.gcdec.s / 3600.0) * kRadPerDeg;
}

}  // namespace

TEST(SolarOracle, ApparentSunAgainstVsop87WithErfaReductions1600To2100) {
    const double start = 2305447.5;  // 1600 January 1
    const double end = 2488069.5;    // 2100 January 1
    double worst_ra = 0.0, worst_dec = 0.0, worst_sep = 0.0;
    double sum_sep = 0.0;
    int n = 0;
    for (double J = start; J <= end; J += 37.3179) {
        double ra, dec, ref_ra, ref_dec;
        programSun(J, &ra, &dec);
        referenceSun(J, &ref_ra, &ref_dec);
        double dra = std::remainder(ra - ref_ra, kTwoPi) * std::cos(ref_dec) * kArcsecPerRad;
        double ddec = (dec - ref_dec) * kArcsecPerRad;
        worst_ra = std::max(worst_ra, std::fabs(dra));
        worst_dec = std::max(worst_dec, std::fabs(ddec));
        double sep = std::hypot(dra, ddec);
        worst_sep = std::max(worst_sep, sep);
        sum_sep += sep;
        ++n;
    }
    std::printf("[measured] apparent Sun vs VSOP87 + ERFA, 1600-2100, %d dates: max dRA cos(dec) %.2f\", "
                "max dDec %.2f\", max separation %.2f\", mean %.2f\"\n",
                n, worst_ra, worst_dec, worst_sep, sum_sep / n);
    // The classical low-precision theory (Meeus's mean elements with five
    // perturbation terms): measured 15.63" at most, 3.76" on average.
    EXPECT_LT(worst_sep, 17.0);
    EXPECT_LT(worst_dec, 7.0);  // measured 6.12"
    EXPECT_LT(sum_sep / n, 4.5);
}

TEST(SolarOracle, SunsetAtJerusalemAgainstLibnovaSearch1990To2010) {
    const double start = 2447892.5;  // 1990 January 1, 0h UT
    const double end = 2455197.5;    // 2010 January 1
    double worst = 0.0, worst_day = 0.0, sum = 0.0;
    int n = 0;
    const Observer observer = jerusalemObserver();
    for (double day = start; day <= end; day += 11.0) {
        Sky sky;
        // The program's way: a slot at the day, 15:00 UT, near sunset.
        storeSlotDate(sky, day + 15.0 / 24.0, 0);
        computeForSlot(sky, observer, kBodySun, 0, kDateFromSlot);
        const Time2& s = sky.time2[0];
        double mine_h = s.sset_h + s.sset_m / 60.0 + s.sset_s / 3600.0;

        ln_lnlat_posn place = {observer.longitude, observer.latitude};
        ln_rst_time rst;
        ASSERT_EQ(ln_get_body_rst_horizon(day + 0.5, &place, referenceSunUt, -50.0 / 60.0, &rst), 0);
        double ref_h = (rst.set - day) * 24.0;
        ASSERT_GT(ref_h, 14.0);
        ASSERT_LT(ref_h, 17.5);
        double d = std::fabs(mine_h - ref_h) * 3600.0;
        if (d > worst) {
            worst = d;
            worst_day = day;
        }
        sum += d;
        ++n;
    }
    std::printf("[measured] Jerusalem sunset vs libnova search on the reference Sun, 1990-2010, %d days: "
                "max %.1f s (JD %.1f), mean %.1f s\n",
                n, worst, worst_day, sum / n);
    EXPECT_LT(worst, 2.0);  // measured 1.1 s at most, 0.3 s on average
    EXPECT_LT(sum / n, 0.5);
}
