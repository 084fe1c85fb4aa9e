// Angle reduction, atan2pos, vector angles and the formatters' truncation
// and store rules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ephemeris/base/angles.h"
#include "shell/reset_state.h"
#include "support/harness.h"
#include "sky/compute.h"
#include "sky/process_sky.h"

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
    vectorAngles(p, q, e);
    EXPECT_DOUBLE_EQ(vecLenP, 5.0);
    EXPECT_DOUBLE_EQ(vecLenQ, 2.0);
    EXPECT_DOUBLE_EQ(vecLenE, 1.0);
    EXPECT_DOUBLE_EQ(cosPQ, 0.0);
    EXPECT_DOUBLE_EQ(cosEP, 0.6);
    EXPECT_DOUBLE_EQ(cosQE, 0.0);
}

std::string formatted(void (*formatter)(double), double x) {
    std::string out;
    runCaptured("", [&] { formatter(x); }, &out);
    return out;
}

TEST(FoundAngles, FormatDegreesPrintsTruncatedParts) {
    resetState();
    printing = 1;
    EXPECT_EQ(formatted(formatDegrees, -0.5 * kRadPerDeg), " -  0d 30' 00.00\"  ");
    // 12.999999 degrees is 12d 59' 59.9964": the parts truncate, only the
    // printed seconds round.
    EXPECT_EQ(formatted(formatDegrees, 12.999999 * kRadPerDeg), "   12d 59' 60.00\"  ");
    EXPECT_EQ(formatted(formatDegrees, (123 + 4.0 / 60 + 5.5 / 3600) * kRadPerDeg),
              "  123d 04' 05.50\"  ");
    printing = 0;
    EXPECT_EQ(formatted(formatDegrees, 1.0), "");
}

TEST(FoundAngles, FormatHoursPrintsTruncatedParts) {
    resetState();
    printing = 1;
    EXPECT_EQ(formatted(formatHours, -kPi / 12), " 23h 00m 00.000s  ");
    EXPECT_EQ(formatted(formatHours, kPi), " 12h 00m 00.000s  ");
    // One turn gives 24 hours, it is not reduced.
    EXPECT_EQ(formatted(formatHours, kTwoPi), " 24h 00m 00.000s  ");
    printing = 0;
}

TEST(FoundAngles, FormatDegreesStoresSignedGroupsByCode) {
    resetState();
    sky.tn = 4;
    const double x = -0.5 * kRadPerDeg;
    for (int16_t code : {2, 3, 6}) {
        store_code = code;
        formatDegrees(x);
        EXPECT_EQ(store_code, 0) << code;
    }
    const Time2& s = sky.time2[4];
    EXPECT_EQ(s.gcdec_d, 0);
    EXPECT_EQ(s.gcdec_m, 30);
    EXPECT_NEAR(s.gcdec_s, 0.0, 1e-9);
    EXPECT_EQ(s.gcdec_sign, -1);
    EXPECT_EQ(s.tcdec_m, 30);
    EXPECT_EQ(s.tcdec_sign, -1);
    EXPECT_EQ(s.tcdec_nr_m, 30);
    EXPECT_EQ(s.tcdec_nr_sign, -1);
    store_code = 2;
    formatDegrees(0.0);
    EXPECT_EQ(sky.time2[4].gcdec_sign, 1);
    // Nothing went to slot 0 (only its selector is used).
    EXPECT_EQ(sky.time2[0].gcdec_m, 0);
}

TEST(FoundAngles, FormatDegreesUnsignedCodesAndParallaxDegrees) {
    resetState();
    sky.tn = 1;
    store_code = 8;
    formatDegrees(-0.95 * kRadPerDeg);
    EXPECT_EQ(sky.time2[1].hp_d, 0);
    EXPECT_EQ(sky.time2[1].hp_m, 57);
    EXPECT_NEAR(sky.time2[1].hp_s, 0.0, 1e-9);
    EXPECT_NEAR(sky.time2[1].hp_deg, 0.95, 1e-12);
    store_code = 7;
    formatDegrees((0.25 + 10.0 / 3600) * kRadPerDeg);
    EXPECT_EQ(sky.time2[1].sd_d, 0);
    EXPECT_EQ(sky.time2[1].sd_m, 15);
    EXPECT_NEAR(sky.time2[1].sd_s, 10.0, 1e-9);
    EXPECT_EQ(store_code, 0);
}

TEST(FoundAngles, UnknownCodeStaysArmedAndCodeZeroStoresNothing) {
    resetState();
    sky.tn = 2;
    store_code = 4;  // a code of formatHours only
    formatDegrees(0.3);
    EXPECT_EQ(store_code, 4);
    formatHours(kPi / 2);  // 6 h into the sunset group
    EXPECT_EQ(store_code, 0);
    EXPECT_EQ(sky.time2[2].sset_h, 6);
    EXPECT_EQ(sky.time2[2].gcdec_d, 0);
    store_code = 8;
    formatHours(1.0);
    EXPECT_EQ(store_code, 8);
    store_code = 0;
    formatHours(1.0);
    formatDegrees(1.0);
    EXPECT_EQ(store_code, 0);
    EXPECT_EQ(sky.time2[2].ut_h, 0);
    EXPECT_EQ(sky.time2[2].hp_d, 0);
}

TEST(FoundAngles, FormatHoursStoresEachGroup) {
    resetState();
    sky.tn = 3;
    const double x = (7 + 8.0 / 60 + 9.0 / 3600) * kPi / 12;  // 7h 08m 09s
    struct Group { int16_t code; const int16_t* h; const int16_t* m; const double* s; };
    const Time2& t = sky.time2[3];
    for (Group g : {Group{1, &t.ut_h, &t.ut_m, &t.ut_s}, {2, &t.gcra_h, &t.gcra_m, &t.gcra_s},
                    {3, &t.tcra_h, &t.tcra_m, &t.tcra_s}, {4, &t.sset_h, &t.sset_m, &t.sset_s},
                    {5, &t.mset_h, &t.mset_m, &t.mset_s},
                    {6, &t.tcra_nr_h, &t.tcra_nr_m, &t.tcra_nr_s},
                    {7, &t.transit_h, &t.transit_m, &t.transit_s}}) {
        store_code = g.code;
        formatHours(x);
        EXPECT_EQ(store_code, 0) << g.code;
        EXPECT_EQ(*g.h, 7) << g.code;
        EXPECT_EQ(*g.m, 8) << g.code;
        EXPECT_NEAR(*g.s, 9.0, 1e-6) << g.code;
    }
}

}  // namespace
