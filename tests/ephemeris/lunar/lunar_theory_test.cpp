// The compact lunar theory: the series mechanics, the generated tables, the
// epoch J2000, the truncation against ELP 2000-82B and the whole theory
// against the complete ELP/MPP02 series (fixtures made by
// tools/elp_reference.cpp).
#include "ephemeris/lunar/lunar_theory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ephemeris/lunar/lunar_tables.h"
#include "ephemeris/base/angles.h"
#include "ephemeris/solar/nutation.h"
#include "ephemeris/solar/precession.h"
#include "ephemeris/solar/solar_state.h"

namespace {

constexpr double kAuKm = 149597870.66;

std::vector<std::vector<double>> readFixture(const std::string& name) {
    std::ifstream in(std::string(HALVENOR_FIXTURES) + "/lunar/" + name);
    std::vector<std::vector<double>> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        std::vector<double> row;
        double v;
        while (s >> v) row.push_back(v);
        rows.push_back(row);
    }
    return rows;
}

// The four multiple-angle rows as the lunar theory fills them.
Multiples setAngles(double d, double lp, double l, double f) {
    Multiples m;
    sinCosMultiples(m, 0, d, 6);
    sinCosMultiples(m, 1, lp, 4);
    sinCosMultiples(m, 2, l, 4);
    sinCosMultiples(m, 3, f, 4);
    return m;
}

double angleDiffArcsec(double a_rad, double b_rad) {
    double d = std::remainder(a_rad - b_rad, kTwoPi);
    return d * kArcsecPerRad;
}

struct Stats {
    double max = 0.0, sum2 = 0.0;
    int n = 0;
    void add(double x) {
        max = std::fmax(max, std::fabs(x));
        sum2 += x * x;
        ++n;
    }
    double rms() const { return n ? std::sqrt(sum2 / n) : 0.0; }
};

TEST(LunarSeries, ReduceArcseconds) {
    struct Case { double x, want; };
    for (Case c : {Case{0.0, 0.0}, {-1.0, 1295999.0}, {1296000.0, 0.0}, {2592000.5, 0.5},
                   {-1296000.0 * 61 - 10.0, 1295990.0}, {1732564372.25, 1732564372.25 - 1336 * 1296000.0}}) {
        EXPECT_NEAR(reduceArcseconds(c.x), c.want, 1e-6) << c.x;
        EXPECT_GE(reduceArcseconds(c.x), 0.0);
        EXPECT_LT(reduceArcseconds(c.x), 1296000.0);
    }
}

TEST(LunarSeries, RowsCombineByTheAdditionFormulas) {
    const double d = 1.1, lp = -0.4, l = 2.7, f = 0.3;
    const Multiples mult = setAngles(d, lp, l, f);
    struct Case { int16_t m[4]; };
    for (Case c : {Case{{1, 0, 0, 0}}, {{6, 0, 0, 0}}, {{0, 0, -1, 0}}, {{2, -1, -1, 0}},
                   {{-4, 4, -3, 2}}, {{0, 1, 0, -4}}, {{6, -4, 4, -4}}}) {
        const double arg = c.m[0] * d + c.m[1] * lp + c.m[2] * l + c.m[3] * f;
        // Kind 1: longitude 10000*hi + lo times sin, distance times cos.
        const int16_t row1[8] = {c.m[0], c.m[1], c.m[2], c.m[3], 12, 3456, -7, -8901};
        double sums[3] = {0, 0, 0};
        evaluateLunarSeries(mult, row1, 1, 4, 1, sums);
        EXPECT_NEAR(sums[0], 123456.0 * std::sin(arg), 1e-8) << c.m[0] << c.m[1] << c.m[2] << c.m[3];
        EXPECT_EQ(sums[1], 0.0);
        EXPECT_NEAR(sums[2], -78901.0 * std::cos(arg), 1e-8);
        // Kind 2: single longitude and distance fields.
        const int16_t row2[6] = {c.m[0], c.m[1], c.m[2], c.m[3], -150, 111};
        double s2[3] = {0, 0, 0};
        evaluateLunarSeries(mult, row2, 1, 4, 2, s2);
        EXPECT_NEAR(s2[0], -150.0 * std::sin(arg), 1e-10);
        EXPECT_NEAR(s2[2], 111.0 * std::cos(arg), 1e-10);
        // Kind 3: latitude pair; kind 4: single latitude field.
        const int16_t row3[6] = {c.m[0], c.m[1], c.m[2], c.m[3], -999, -6936};
        const int16_t row4[5] = {c.m[0], c.m[1], c.m[2], c.m[3], 3043};
        double s3[3] = {0, 0, 0}, s4[3] = {0, 0, 0};
        evaluateLunarSeries(mult, row3, 1, 4, 3, s3);
        evaluateLunarSeries(mult, row4, 1, 4, 4, s4);
        EXPECT_NEAR(s3[1], -9996936.0 * std::sin(arg), 1e-6);
        EXPECT_NEAR(s4[1], 3043.0 * std::sin(arg), 1e-10);
        EXPECT_EQ(s3[0], 0.0);
        EXPECT_EQ(s4[2], 0.0);
    }
}

TEST(LunarSeries, NegatedMultipliersFlipOnlyTheSine) {
    const Multiples mult = setAngles(0.9, 2.2, -1.3, 4.0);
    const int16_t plus[8] = {2, -1, 3, 1, 4586, 4383, -3699, -1109};
    const int16_t minus[8] = {-2, 1, -3, -1, 4586, 4383, -3699, -1109};
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    evaluateLunarSeries(mult, plus, 1, 4, 1, a);
    evaluateLunarSeries(mult, minus, 1, 4, 1, b);
    EXPECT_NE(a[0], 0.0);
    EXPECT_NEAR(b[0], -a[0], 1e-9);
    EXPECT_NEAR(b[2], a[2], 1e-9);
}

TEST(LunarSeries, RowsThatAddNothing) {
    const Multiples mult = setAngles(0.5, 1.5, 2.5, 3.5);
    // All multipliers zero, every kind; the sums start from non-zero values.
    const int16_t zero1[8] = {0, 0, 0, 0, 100, 200, 300, 400};
    const int16_t zero2[6] = {0, 0, 0, 0, 100, 200};
    const int16_t zero4[5] = {0, 0, 0, 0, 100};
    for (int kind = 1; kind <= 4; ++kind) {
        double sums[3] = {1.0, 2.0, 3.0};
        const int16_t* t = kind == 1 ? zero1 : kind == 4 ? zero4 : zero2;
        evaluateLunarSeries(mult, t, 1, 4, kind, sums);
        EXPECT_EQ(sums[0], 1.0) << kind;
        EXPECT_EQ(sums[1], 2.0) << kind;
        EXPECT_EQ(sums[2], 3.0) << kind;
    }
    // Kind 1 with a zero distance low half adds no distance, even with a
    // non-zero high half; the longitude still counts.
    const int16_t nolo[8] = {0, 0, 1, 0, 1, 0, 5, 0};
    double sums[3] = {0, 0, 0};
    evaluateLunarSeries(mult, nolo, 1, 4, 1, sums);
    EXPECT_NEAR(sums[0], 10000.0 * std::sin(2.5), 1e-9);
    EXPECT_EQ(sums[2], 0.0);
    // An unknown kind reads no coefficient fields: the stride is the four
    // multipliers, and nothing is added.
    const int16_t two_rows[8] = {0, 0, 1, 0, 0, 1, 0, 0};
    double s[3] = {0, 0, 0};
    evaluateLunarSeries(mult, two_rows, 2, 4, 7, s);
    EXPECT_EQ(s[0], 0.0);
    EXPECT_EQ(s[1], 0.0);
    EXPECT_EQ(s[2], 0.0);
}

TEST(LunarTables, FirstRowsAsPublished) {
    struct Case { const char* name; const int16_t* table; int width; std::vector<int16_t> rows; };
    const Case cases[] = {
        {"moonLonDist", &moonLonDist[0][0], 8,
         {0, 0, 1, 0, 22639, 5858, -20905, -3550, 2, 0, -1, 0, 4586, 4383, -3699, -1109,
          2, 0, 0, 0, 2369, 9139, -2955, -9676}},
        {"moonLat", &moonLat[0][0], 6,
         {0, 0, 0, 1, 18461, 2387, 0, 0, 1, 1, 1010, 1671, 0, 0, 1, -1, 999, 6936}},
        {"moonLonDistT", &moonLonDistT[0][0], 8,
         {0, 1, 0, 0, 16, 7680, -1, -2302, 2, -1, -1, 0, -5, -1642, 3, 8245,
          2, -1, 0, 0, -4, -1383, 5, 1395}},
        {"moonLatT", &moonLatT[0][0], 5,
         {2, -1, 0, -1, -7430, 2, 1, 0, -1, 3043, 2, -1, -1, 1, -2229}},
        {"moonLonDistT2", &moonLonDistT2[0][0], 6,
         {0, 1, 0, 0, 487, -36, 2, -1, -1, 0, -150, 111, 2, -1, 0, 0, -120, 149}},
        {"moonLatT2", &moonLatT2[0][0], 5,
         {2, -1, 0, -1, -22, 2, 1, 0, -1, 9, 2, -1, 0, 1, -6}},
    };
    for (const Case& c : cases) {
        for (int k = 0; k < 3 * c.width; ++k) EXPECT_EQ(c.table[k], c.rows[k]) << c.name << " field " << k;
    }
    EXPECT_EQ(sizeof moonLonDist / sizeof moonLonDist[0], 118u);
    EXPECT_EQ(sizeof moonLat / sizeof moonLat[0], 56u);
    EXPECT_EQ(sizeof moonLonDistT / sizeof moonLonDistT[0], 38u);
    EXPECT_EQ(sizeof moonLatT / sizeof moonLatT[0], 16u);
    EXPECT_EQ(sizeof moonLonDistT2 / sizeof moonLonDistT2[0], 25u);
    EXPECT_EQ(sizeof moonLatT2 / sizeof moonLatT2[0], 12u);
}

TEST(LunarTables, RowsStayWithinTheMultipleAnglesAndSignRules) {
    struct Case { const char* name; const int16_t* table; int rows, width, pairs; };
    const Case cases[] = {
        {"moonLonDist", &moonLonDist[0][0], kMoonLonDistRows, 8, 2},
        {"moonLat", &moonLat[0][0], kMoonLatRows, 6, 1},
        {"moonLonDistT", &moonLonDistT[0][0], kMoonLonDistTRows, 8, 2},
        {"moonLatT", &moonLatT[0][0], kMoonLatTRows, 5, 0},
        {"moonLonDistT2", &moonLonDistT2[0][0], kMoonLonDistT2Rows, 6, 0},
        {"moonLatT2", &moonLatT2[0][0], kMoonLatT2Rows, 5, 0},
    };
    for (const Case& c : cases) {
        for (int r = 0; r < c.rows; ++r) {
            const int16_t* p = c.table + r * c.width;
            EXPECT_LE(std::abs(p[0]), 6) << c.name << " row " << r;
            for (int k = 1; k < 4; ++k) EXPECT_LE(std::abs(p[k]), 4) << c.name << " row " << r;
            EXPECT_TRUE(p[0] || p[1] || p[2] || p[3]) << c.name << " row " << r;
            int first = p[0] ? p[0] : p[1] ? p[1] : p[2] ? p[2] : p[3];
            EXPECT_GT(first, 0) << c.name << " row " << r;
            for (int k = 0; k < c.pairs; ++k) {
                int hi = p[4 + 2 * k], lo = p[5 + 2 * k];
                EXPECT_LT(std::abs(lo), 10000) << c.name << " row " << r;
                EXPECT_FALSE((hi > 0 && lo < 0) || (hi < 0 && lo > 0)) << c.name << " row " << r;
            }
            // A distance value must not lose its term through a zero low half.
            if (c.pairs == 2) {
                EXPECT_FALSE(p[6] != 0 && p[7] == 0) << c.name << " row " << r;
            }
        }
    }
}

// The six tables against the main problem and the pure-Delaunay
// perturbations of ELP 2000-82B, with the same arguments on both sides.
TEST(LunarTables, TruncationAgainstElp2000_82B) {
    auto rows = readFixture("elp82b_truncation.txt");
    ASSERT_GE(rows.size(), 1000u);
    Stats lon, lat, dist;
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 8u);
        const double T = (r[0] - 2451545.0) / 36525.0;
        const Multiples mult = setAngles(r[1] * kRadPerDeg, r[2] * kRadPerDeg, r[3] * kRadPerDeg, r[4] * kRadPerDeg);
        double s0[3] = {0, 0, 0}, s1[3] = {0, 0, 0}, s2[3] = {0, 0, 0};
        evaluateLunarSeries(mult, &moonLonDist[0][0], kMoonLonDistRows, 4, 1, s0);
        evaluateLunarSeries(mult, &moonLat[0][0], kMoonLatRows, 4, 3, s0);
        evaluateLunarSeries(mult, &moonLonDistT[0][0], kMoonLonDistTRows, 4, 1, s1);
        evaluateLunarSeries(mult, &moonLatT[0][0], kMoonLatTRows, 4, 4, s1);
        evaluateLunarSeries(mult, &moonLonDistT2[0][0], kMoonLonDistT2Rows, 4, 2, s2);
        evaluateLunarSeries(mult, &moonLatT2[0][0], kMoonLatT2Rows, 4, 4, s2);
        double v[3];
        for (int k = 0; k < 3; ++k) v[k] = 1e-4 * s0[k] + 1e-5 * T * (s1[k] + T * s2[k]);
        lon.add(v[0] - r[5]);
        lat.add(v[1] - r[6]);
        dist.add(v[2] + kMoonMeanDistanceKm - r[7]);
    }
    std::printf("truncation vs ELP 2000-82B, -2500..2500, %d dates: lon max %.2f\" rms %.2f\", "
                "lat max %.2f\" rms %.2f\", dist max %.2f km rms %.2f km\n",
                lon.n, lon.max, lon.rms(), lat.max, lat.rms(), dist.max, dist.rms());
    // About 2" at most: this sample's worst date (T = -33.4) has 1.64" from
    // the T^0 rows left out and 0.60" from the T rows left out.
    EXPECT_LE(lon.max, 2.3);
    EXPECT_LE(lat.max, 6.5);
    EXPECT_LE(dist.max, 1.2);
    EXPECT_LE(lon.rms(), 0.4);
    EXPECT_LE(lat.rms(), 1.25);
}

class LunarPositionTest : public ::testing::Test {
protected:
    SolarState solar;
    MoonTheory moon;
    // lunarPosition at a TT instant, as the apparent-moon step prepares it.
    void at(double jd) {
        obliquity(solar.obliquity, jd);
        lunarPosition(jd, moon.vec, moon, solar, jd, Trace{});
    }
};

TEST_F(LunarPositionTest, AtJ2000TheSecularTermsVanish) {
    at(2451545.0);
    // The distance is the constant plus the periodic table alone: every
    // T-term of the distance is multiplied by T.
    const Multiples mult = setAngles(1072260.73512 * kRadPerArcsec, 1287104.76154 * kRadPerArcsec,
              485868.28096 * kRadPerArcsec, 335779.55755 * kRadPerArcsec);
    double s[3] = {0, 0, 0};
    evaluateLunarSeries(mult, &moonLonDist[0][0], kMoonLonDistRows, 4, 1, s);
    const double dist = 1e-4 * s[2] + 385000.52899;
    EXPECT_NEAR(moon.dist_au * kAuKm, dist, 1e-6);
    EXPECT_NEAR(moon.hp, std::asin(6378.14 / dist), 1e-15);
    // The place agrees with the complete ELP/MPP02 series (first fixture row).
    auto rows = readFixture("elpmpp02_llr.txt");
    ASSERT_FALSE(rows.empty());
    ASSERT_EQ(rows[0][0], 2451545.0);
    EXPECT_NEAR(angleDiffArcsec(moon.lon, rows[0][1] * kRadPerDeg), 0.0, 3.0);
    EXPECT_NEAR((moon.lat - rows[0][2] * kRadPerDeg) * kArcsecPerRad, 0.0, 3.0);
    EXPECT_NEAR(moon.dist_au * kAuKm, rows[0][3], 5.0);
}

TEST_F(LunarPositionTest, VectorsAndTheEarlierInstant) {
    const double jd = 2460000.5;
    obliquity(solar.obliquity, jd);
    double v[3];
    lunarPosition(jd - 0.001, v, moon, solar, jd, Trace{});
    // The mean vector is the unit vector of (lon, lat) on the mean equator.
    const double ce = solar.obliquity.cos, se = solar.obliquity.sin;
    const double cb = std::cos(moon.lat), sb = std::sin(moon.lat);
    const double cl = std::cos(moon.lon), sl = std::sin(moon.lon);
    EXPECT_NEAR(moon.vec_mean[0], cb * cl, 1e-15);
    EXPECT_NEAR(moon.vec_mean[1], ce * cb * sl - se * sb, 1e-15);
    EXPECT_NEAR(moon.vec_mean[2], se * cb * sl + ce * sb, 1e-15);
    // The earlier call is nutated for the computation's instant, not for
    // its own.
    double w[3] = {moon.vec_mean[0], moon.vec_mean[1], moon.vec_mean[2]};
    SolarState fresh;
    nutate(fresh.nutation, fresh.multiples, fresh.obliquity, jd, w, Trace{});
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(v[k], w[k]);
        EXPECT_EQ(moon.vec[k], w[k]);
    }
    EXPECT_DOUBLE_EQ(moon.ra, atan2pos(w[0], w[1]));
    EXPECT_DOUBLE_EQ(moon.dec, std::asin(w[2]));
    EXPECT_GT(std::fabs(w[0] - moon.vec_mean[0]) + std::fabs(w[1] - moon.vec_mean[1]), 1e-6);
}

// The whole theory against the complete ELP/MPP02 (LLR) series.
TEST_F(LunarPositionTest, AgainstCompleteElpMpp02) {
    auto rows = readFixture("elpmpp02_llr.txt");
    ASSERT_GE(rows.size(), 1500u);
    struct Era { double from, to; Stats lon, lat, dist; };
    Era eras[] = {{1800, 2100, {}, {}, {}},   {1000, 1800, {}, {}, {}}, {0, 1000, {}, {}, {}},
                  {-1000, 0, {}, {}, {}},     {-2000, -1000, {}, {}, {}},
                  {-2501, -2000, {}, {}, {}}};
    for (const auto& r : rows) {
        ASSERT_EQ(r.size(), 4u);
        at(r[0]);
        const double year = 2000.0 + (r[0] - 2451545.0) / 365.25;
        for (Era& e : eras) {
            if (year >= e.from && year < e.to) {
                e.lon.add(angleDiffArcsec(moon.lon, r[1] * kRadPerDeg));
                e.lat.add((moon.lat - r[2] * kRadPerDeg) * kArcsecPerRad);
                e.dist.add(moon.dist_au * kAuKm - r[3]);
            }
        }
    }
    for (const Era& e : eras) {
        std::printf("vs ELP/MPP02 %5.0f..%5.0f (%4d dates): lon max %6.2f\" rms %6.2f\", "
                    "lat max %5.2f\" rms %5.2f\", dist max %5.2f km rms %5.2f km\n",
                    e.from, e.to, e.lon.n, e.lon.max, e.lon.rms(), e.lat.max, e.lat.rms(),
                    e.dist.max, e.dist.rms());
    }
    const Era& modern = eras[0];
    ASSERT_GE(modern.lon.n, 1000);
    EXPECT_LE(modern.lon.rms(), 3.0);
    EXPECT_LE(modern.lon.max, 10.0);
    EXPECT_LE(modern.lat.max, 10.0);
    // The distance series are ELP 2000-82B's (DE200 fit) without planetary
    // distance terms; against the LLR series they leave a few km.
    EXPECT_LE(modern.dist.max, 5.0);
    EXPECT_LE(modern.dist.rms(), 1.5);
    // Back to -2500 the difference grows with the long-term terms of the
    // theory's own mean elements (about 1.9 minutes of arc at -2500).
    for (const Era& e : eras) {
        if (e.from >= 1800) continue;
        EXPECT_LE(e.lon.max, 130.0) << e.from;
        EXPECT_LE(e.lat.max, 18.0) << e.from;
        EXPECT_LE(e.dist.max, 14.0) << e.from;
    }
}

}  // namespace
