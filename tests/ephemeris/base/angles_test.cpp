// Angle reduction, atan2pos, and vector lengths and angles.
#include <gtest/gtest.h>

#include <cmath>

#include "ephemeris/base/angles.h"

namespace {

TEST(FoundAngles, Reductions) {
    struct Case { double x, want; };
    for (Case c : {Case{-30, 330}, {720, 0}, {-720, 0}, {359.5, 359.5}, {-0.25, 359.75},
                   {1000.5, 280.5}, {-1e6, 80}}) {
        EXPECT_NEAR(mod360(c.x), c.want, 1e-9) << c.x;
    }
    EXPECT_NEAR(mod2pi(-0.1), kTwoPi - 0.1, 1e-15);
    EXPECT_EQ(mod2pi(kTwoPi), 0.0);
    EXPECT_NEAR(mod2pi(7 * kPi), kPi, 1e-12);
    for (double x : {-1e9, -100.0, -1e-18, 0.0, 3.0, 1e9}) {
        double y = mod2pi(x);
        EXPECT_GE(y, 0.0) << x;
        EXPECT_LT(y, kTwoPi) << x;
    }
    // Huge values reduce at once (no endless correcting loop) and NaN and
    // infinities give NaN.
    EXPECT_TRUE(std::isnan(mod360(NAN)));
    EXPECT_TRUE(std::isnan(mod2pi(INFINITY)));
    EXPECT_NEAR(mod360(360.0 * 4e9 + 12.5), 12.5, 1e-3);
    for (double x : {1e13, -1e13, 1e300, -1e300, 1e16}) {
        EXPECT_GE(mod360(x), 0.0) << x;
        EXPECT_LE(mod360(x), 360.0) << x;
        EXPECT_GE(mod2pi(x), 0.0) << x;
        EXPECT_LT(mod2pi(x), kTwoPi) << x;
    }
}

TEST(FoundAngles, Atan2posQuadrantsAndAxes) {
    struct Case { double x, y, want; };
    for (Case c : {Case{0, -1, 1.5 * kPi}, {-1, 0, kPi}, {1, -1, 1.75 * kPi}, {0, 0, 0},
                   {0, 2, 0.5 * kPi}, {3, 0, 0}, {1, 1, 0.25 * kPi}, {-1, 1, 0.75 * kPi},
                   {-1, -1, 1.25 * kPi}}) {
        EXPECT_NEAR(atan2pos(c.x, c.y), c.want, 1e-15) << c.x << "," << c.y;
    }
}

TEST(FoundAngles, VectorAnglesLengthsAndCosines) {
    const double p[3] = {3, 4, 0};
    const double q[3] = {0, 0, 2};
    const double e[3] = {1, 0, 0};
    const VectorAngles v = vectorAngles(p, q, e);
    EXPECT_DOUBLE_EQ(v.len_p, 5.0);
    EXPECT_DOUBLE_EQ(v.len_q, 2.0);
    EXPECT_DOUBLE_EQ(v.len_e, 1.0);
    EXPECT_DOUBLE_EQ(v.cos_pq, 0.0);
    EXPECT_DOUBLE_EQ(v.cos_ep, 0.6);
    EXPECT_DOUBLE_EQ(v.cos_qe, 0.0);
}

}  // namespace
