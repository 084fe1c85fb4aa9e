// Mean obliquity and precession: the stated values, the short-term branch
// against ERFA's IAU 1976 expressions, the long-term branch against ERFA's
// long-term precession (Vondrak et al. 2011), the record kept across
// dates, and the round trip.
#include "ephemeris/solar/precession.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ephemeris/base/angles.h"

namespace {

constexpr double kJ2000 = 2451545.0;

double jdOfCenturies(double T) { return kJ2000 + 36525.0 * T; }

double arcsecBetween(const double a[3], const double b[3]) {
    double c[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    double s = std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
    double d = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    return std::atan2(s, d) * kArcsecPerRad;
}

void unitVector(double ra, double dec, double v[3]) {
    v[0] = std::cos(ra) * std::cos(dec);
    v[1] = std::sin(ra) * std::cos(dec);
    v[2] = std::sin(dec);
}

}  // namespace

TEST(SolarObliquity, StatedValuesAndModelSwitch) {
    struct Case {
        const char* name;
        double T;
        double degrees;
        double tol;
    };
    const Case cases[] = {
        {"J2000", 0.0, 84381.448 / 3600.0, 1e-12},
        {"T_plus_2_long_term", 2.0, 23.413290, 5e-7},
        {"T_minus_45_long_term", -45.0, 23.974323, 5e-7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Obliquity o;
        obliquity(o, jdOfCenturies(c.T));
        EXPECT_NEAR(o.mean * kDegPerRad, c.degrees, c.tol);
        EXPECT_DOUBLE_EQ(o.cos, std::cos(o.mean));
        EXPECT_DOUBLE_EQ(o.sin, std::sin(o.mean));
    }
    // At |T| = 2 and at T = -45 the IAU expression would give another value.
    Obliquity o;
    obliquity(o, jdOfCenturies(2.0));
    EXPECT_GT(std::fabs(o.mean - eraObl80(jdOfCenturies(2.0), 0.0)) * kDegPerRad, 3e-6);
    obliquity(o, jdOfCenturies(-45.0));
    EXPECT_NEAR(eraObl80(jdOfCenturies(-45.0), 0.0) * kDegPerRad, 23.978255, 5e-7);
}

TEST(SolarObliquity, ShortTermMatchesErfaIau1976) {
    Obliquity o;
    double worst = 0.0;
    for (double T = -1.99; T < 2.0; T += 0.0731) {
        double J = jdOfCenturies(T);
        obliquity(o, J);
        worst = std::max(worst, std::fabs(o.mean - eraObl80(J, 0.0)) * kArcsecPerRad);
    }
    EXPECT_LT(worst, 1e-9);
}

TEST(SolarObliquity, CachedOnTheDate) {
    Obliquity o;
    obliquity(o, 2450000.5);
    EXPECT_EQ(o.date, 2450000.5);
    double eps = o.mean;
    // Tamper with the record: a repeated date must do no work.
    o.mean = 1.0;
    obliquity(o, 2450000.5);
    EXPECT_EQ(o.mean, 1.0);
    obliquity(o, 2450001.5);
    EXPECT_NEAR(o.mean, eps, 1e-8);
    EXPECT_NE(o.mean, 1.0);
}

TEST(SolarObliquity, BackAndForthIsAFreshRecord) {
    // The record keeps the date before the last one too: going back to it,
    // or on to a third date, must give what a fresh record gives.
    const double dates[] = {2451545.0, 2461100.75, 2451545.0, 2461100.75, 2461101.25,
                            2461101.25, 1000000.5, 2451545.0, 1000000.5};
    Obliquity o;
    for (double J : dates) {
        SCOPED_TRACE(J);
        Obliquity fresh;
        obliquity(fresh, J);
        obliquity(o, J);
        EXPECT_EQ(o.date, J);
        EXPECT_EQ(o.mean, fresh.mean);
        EXPECT_EQ(o.cos, fresh.cos);
        EXPECT_EQ(o.sin, fresh.sin);
    }
}

TEST(SolarPrecession, ShortTermMatchesErfaPmat76) {
    Obliquity o;
    double worst = 0.0;
    const double dates[] = {jdOfCenturies(-2.0), 2415020.0, 2446895.5, 2451545.5, 2460000.5,
                            jdOfCenturies(1.5), jdOfCenturies(2.0)};
    for (double J : dates) {
        double rp[3][3];
        eraPmat76(J, 0.0, rp);
        for (int axis = 0; axis < 3; ++axis) {
            double v[3] = {0.0, 0.0, 0.0};
            v[axis] = 1.0;
            double mine[3] = {v[0], v[1], v[2]};
            precess(mine, J, -1, o);
            double ref[3];
            eraRxp(rp, v, ref);
            worst = std::max(worst, arcsecBetween(mine, ref));
            // And back: date to J2000 with the transposed matrix.
            double back[3] = {ref[0], ref[1], ref[2]};
            precess(back, J, 1, o);
            worst = std::max(worst, arcsecBetween(back, v));
        }
    }
    std::printf("[measured] IAU 1976 precession vs eraPmat76, |T| <= 2: %.3e arcsec\n", worst);
    EXPECT_LT(worst, 1e-6);
}

TEST(SolarPrecession, LongTermFollowsErfaLongTermPrecession) {
    // The program's long-term model (general precession in longitude with
    // the moving ecliptic) against Vondrak, Capitaine and Wallace (2011).
    Obliquity o;
    double worst = 0.0;
    double worst_T = 0.0;
    for (double T = -45.0; T <= 10.0; T += 1.37) {
        if (std::fabs(T) <= 2.0) continue;
        double J = jdOfCenturies(T);
        double rp[3][3];
        eraLtp(2000.0 + 100.0 * T, rp);
        for (double ra = 0.3; ra < 6.2; ra += 1.1) {
            double v[3];
            unitVector(ra, 0.4 * std::sin(3.0 * ra), v);
            double mine[3] = {v[0], v[1], v[2]};
            precess(mine, J, -1, o);
            double ref[3];
            eraRxp(rp, v, ref);
            double d = arcsecBetween(mine, ref);
            if (d > worst) {
                worst = d;
                worst_T = T;
            }
        }
    }
    std::printf("[measured] long-term precession vs eraLtp, -45 <= T <= 10: %.2f arcsec (T = %.2f)\n",
                worst, worst_T);
    EXPECT_LT(worst, 7.0);  // measured 5.95" at T = -45
}

TEST(SolarPrecession, RoundTripAndIdentityAtJ2000) {
    const double Ts[] = {-45.0, -30.0, -2.0001, -2.0, -0.5, 0.7, 2.0, 2.5, 10.0};
    for (double T : Ts) {
        SCOPED_TRACE(T);
        Obliquity o;
        double J = jdOfCenturies(T);
        double v[3] = {0.3, -0.8, 0.52};
        double w[3] = {v[0], v[1], v[2]};
        precess(w, J, -1, o);
        EXPECT_GT(arcsecBetween(w, v), 1.0) << "precession must move the vector";
        precess(w, J, 1, o);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(w[k], v[k], 1e-14);
    }
    Obliquity o;
    double v[3] = {0.3, -0.8, 0.52};
    precess(v, kJ2000, -1, o);
    EXPECT_EQ(v[0], 0.3);
    EXPECT_EQ(v[1], -0.8);
    EXPECT_EQ(v[2], 0.52);
}

TEST(SolarPrecession, BranchesMeetAtTwoCenturies) {
    // Just inside and just outside |T| = 2 the two models should describe
    // nearly the same rotation.
    for (double sign : {-1.0, 1.0}) {
        Obliquity o;
        double v[3];
        unitVector(1.0, 0.3, v);
        double inside[3] = {v[0], v[1], v[2]};
        double outside[3] = {v[0], v[1], v[2]};
        precess(inside, jdOfCenturies(sign * 2.0), -1, o);
        precess(outside, jdOfCenturies(sign * 2.0000001), -1, o);
        double d = arcsecBetween(inside, outside);
        std::printf("[measured] precession model step at T = %+.0f: %.3f arcsec\n", sign * 2.0, d);
        EXPECT_LT(d, 0.01);  // measured 0.003" and 0.004"
    }
}
