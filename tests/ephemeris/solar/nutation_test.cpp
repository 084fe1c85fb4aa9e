// IAU 1980 nutation: the stated values, the series against ERFA's eraNut80,
// the cache, the rotation of nutate against ERFA's nutation matrix and on
// kept records, and the multiple-angle tables.
#include "ephemeris/solar/nutation.h"

#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "ephemeris/base/angles.h"
#include "ephemeris/solar/nutation_terms.h"
#include "ephemeris/solar/precession.h"
#include "ephemeris/base/trace.h"

TEST(SolarNutation, StatedValues) {
    struct Case {
        const char* name;
        double J;
        double dpsi_arcsec;
        double deps_arcsec;
    };
    const Case cases[] = {
        {"J2000", 2451545.0, -13.9234, -5.7738},
        {"1987_April_10", 2446895.5, -3.7878, 9.4425},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Nutation nut;
        Multiples m;
        nutationAngles(nut, m, c.J);
        EXPECT_EQ(nut.date, c.J);
        EXPECT_NEAR(nut.longitude * kArcsecPerRad, c.dpsi_arcsec, 1e-4);
        EXPECT_NEAR(nut.obliquity * kArcsecPerRad, c.deps_arcsec, 1e-4);
    }
}

TEST(SolarNutation, TermTableRows) {
    struct Row {
        int index;
        int16_t v[9];
    };
    const Row rows[] = {
        {0, {0, 0, 0, 0, 2, 2062, 2, -895, 5}},
        {1, {-2, 0, 2, 0, 1, 46, 0, -24, 0}},
        {2, {2, 0, -2, 0, 0, 11, 0, 0, 0}},
        {7, {0, 0, 2, -2, 2, -13187, -16, 5736, -31}},
        {8, {0, 1, 0, 0, 0, 1426, -34, 54, -1}},
        {29, {0, 0, 2, 0, 2, -2274, -2, 977, -5}},
        {30, {1, 0, 0, 0, 0, 712, 1, -7, 0}},
        {104, {0, 1, 0, 1, 0, 1, 0, 0, 0}},
    };
    ASSERT_EQ(kNutationTermCount, 105);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.index);
        for (int k = 0; k < 9; ++k) EXPECT_EQ(nutation_terms[r.index][k], r.v[k]);
    }
    // The multiplier ranges the multiple-angle tables are filled for.
    const int largest[5] = {3, 2, 4, 4, 2};
    for (int row = 0; row < kNutationTermCount; ++row) {
        bool any = false;
        for (int k = 0; k < 5; ++k) {
            EXPECT_LE(std::abs(nutation_terms[row][k]), largest[k]);
            any = any || nutation_terms[row][k] != 0;
        }
        EXPECT_TRUE(any) << row;
    }
}

TEST(SolarNutation, SeriesMatchesErfaNut80) {
    // ERFA states the fundamental arguments in arc seconds with rounded
    // cubic terms (Omega: 0.008"/cy^3 against 0.00000222 deg = 0.0079920"),
    // so the two drift apart slowly with |T|^3; near J2000 they agree to
    // rounding, which tests the series itself.
    struct Span {
        const char* name;
        double T0, T1;
        double bound_arcsec;
    };
    const Span spans[] = {
        {"within_two_centuries", -2.0, 2.0, 5e-8},  // measured 2.5e-8"
        {"2500_BC_to_AD_3000", -45.0, 10.0, 1e-4},  // measured 5.3e-5"
    };
    for (const Span& span : spans) {
        Nutation nut;
        Multiples m;
        double worst_psi = 0.0, worst_eps = 0.0;
        for (double T = span.T0; T <= span.T1; T += (span.T1 - span.T0) / 97.0) {
            double J = 2451545.0 + 36525.0 * T;
            nutationAngles(nut, m, J);
            double dpsi, deps;
            eraNut80(J, 0.0, &dpsi, &deps);
            worst_psi = std::max(worst_psi, std::fabs(nut.longitude - dpsi) * kArcsecPerRad);
            worst_eps = std::max(worst_eps, std::fabs(nut.obliquity - deps) * kArcsecPerRad);
        }
        std::printf("[measured] IAU 1980 nutation vs eraNut80, %s: dpsi %.2e\", deps %.2e\"\n",
                    span.name, worst_psi, worst_eps);
        EXPECT_LT(worst_psi, span.bound_arcsec) << span.name;
        EXPECT_LT(worst_eps, span.bound_arcsec) << span.name;
    }
}

TEST(SolarNutation, CachedOnTheDate) {
    Nutation nut;
    Multiples m;
    nutationAngles(nut, m, 2446895.5);
    double dpsi = nut.longitude;
    nut.longitude = 42.0;
    nutationAngles(nut, m, 2446895.5);
    EXPECT_EQ(nut.longitude, 42.0);
    nutationAngles(nut, m, 2446896.5);
    EXPECT_NE(nut.longitude, 42.0);
    nutationAngles(nut, m, 2446895.5);
    EXPECT_EQ(nut.longitude, dpsi);
}

TEST(SolarNutation, NutateIsErfaNutationMatrix) {
    const double dates[] = {2451545.0, 2446895.5, 2305447.5, 1000000.5, 2488070.0};
    const double vectors[][3] = {{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}, {-0.3, 0.7, 0.4}};
    for (double J : dates) {
        for (const auto& v : vectors) {
            Nutation nut;
            Multiples m;
            Obliquity o;
            double p[3] = {v[0], v[1], v[2]};
            nutate(nut, m, o, J, p, Trace{});
            obliquity(o, J);
            double rn[3][3];
            eraNumat(o.mean, nut.longitude, nut.obliquity, rn);
            double ref[3];
            double vin[3] = {v[0], v[1], v[2]};
            eraRxp(rn, vin, ref);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(p[k], ref[k], 1e-15) << J << " " << k;
            double len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            double len0 = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
            EXPECT_NEAR(len, len0, 1e-15);
        }
    }
    // The pole moves by Delta psi sin(eps) in x and Delta epsilon in y.
    Nutation nut;
    Multiples m;
    Obliquity o;
    double pole[3] = {0.0, 0.0, 1.0};
    nutate(nut, m, o, 2451545.0, pole, Trace{});
    EXPECT_NEAR(pole[0], -std::sin(nut.longitude) * std::sin(o.mean), 1e-15);
    EXPECT_NEAR(pole[1], -std::sin(nut.obliquity), 1e-9);  // to first order
}

TEST(SolarNutation, NutateOnAKeptRecordIsNutateOnAFreshOne) {
    // One sky keeps its nutation and obliquity records from computation to
    // computation: dates come back, repeat (the Moon after the Sun) and
    // the obliquity goes to J2000 in between. Each result must be the
    // fresh records' to the bit.
    const double dates[] = {2461100.75, 2461100.75, 2461101.25, 2461100.75, 2451545.0,
                            1000000.5,  2461101.25, 2488070.0,  2488070.0};
    const double v[3] = {-0.3, 0.7, 0.4};
    Nutation nut;
    Multiples m;
    Obliquity o;
    for (double J : dates) {
        SCOPED_TRACE(J);
        Nutation fresh_nut;
        Multiples fresh_m;
        Obliquity fresh_o;
        double want[3] = {v[0], v[1], v[2]};
        nutate(fresh_nut, fresh_m, fresh_o, J, want, Trace{});
        double got[3] = {v[0], v[1], v[2]};
        nutate(nut, m, o, J, got, Trace{});
        for (int k = 0; k < 3; ++k) EXPECT_EQ(got[k], want[k]) << k;
        obliquity(o, 2451545.0);
    }
}

TEST(SolarNutation, SinCosMultiples) {
    Multiples m;
    const double a = 2.345;
    sinCosMultiples(m, 2, a, 8);
    for (int j = 1; j <= 8; ++j) {
        EXPECT_NEAR(m.sin[2][j - 1], std::sin(j * a), 1e-14) << j;
        EXPECT_NEAR(m.cos[2][j - 1], std::cos(j * a), 1e-14) << j;
    }
    // A count of 1 still fills the first two columns; other rows are left alone.
    sinCosMultiples(m, 4, -0.5, 1);
    EXPECT_NEAR(m.sin[4][1], std::sin(-1.0), 1e-15);
    EXPECT_NEAR(m.cos[4][1], std::cos(-1.0), 1e-15);
    EXPECT_NEAR(m.sin[2][7], std::sin(8 * a), 1e-14);
}
