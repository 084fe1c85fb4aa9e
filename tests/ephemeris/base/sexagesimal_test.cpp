// The formatters: the parts they return (truncated toward zero, the sign
// apart for degrees, no reduction above 24 h) and the trace texts.
#include "ephemeris/base/sexagesimal.h"

#include <gtest/gtest.h>

#include "ephemeris/base/angles.h"

namespace {

TEST(FoundSexagesimal, DegreesTextsOfTruncatedParts) {
    EXPECT_EQ(degreesText(formatDegrees(-0.5 * kRadPerDeg)), " -  0d 30' 00.00\"  ");
    // 12.999999 degrees is 12d 59' 59.9964": the parts truncate, only the
    // printed seconds round.
    const Dms almost = formatDegrees(12.999999 * kRadPerDeg);
    EXPECT_EQ(almost.d, 12);
    EXPECT_EQ(almost.m, 59);
    EXPECT_NEAR(almost.s, 59.9964, 1e-6);
    EXPECT_EQ(degreesText(almost), "   12d 59' 60.00\"  ");
    EXPECT_EQ(degreesText(formatDegrees((123 + 4.0 / 60 + 5.5 / 3600) * kRadPerDeg)), "  123d 04' 05.50\"  ");
}

TEST(FoundSexagesimal, HoursTextsOfTruncatedParts) {
    EXPECT_EQ(hoursText(formatHours(-kPi / 12)), " 23h 00m 00.000s  ");
    EXPECT_EQ(hoursText(formatHours(kPi)), " 12h 00m 00.000s  ");
    // One turn gives 24 hours, it is not reduced.
    EXPECT_EQ(hoursText(formatHours(kTwoPi)), " 24h 00m 00.000s  ");
}

TEST(FoundSexagesimal, DegreesPartsAreUnsignedWithTheSignApart) {
    struct Case {
        double degrees;
        int16_t d, m;
        double s;
        int16_t sign;
    };
    const Case cases[] = {
        {-0.5, 0, 30, 0.0, -1},                  // a declination just south
        {0.0, 0, 0, 0.0, 1},                     // zero is positive
        {-0.95, 0, 57, 0.0, -1},                 // the parts stay unsigned
        {0.25 + 10.0 / 3600, 0, 15, 10.0, 1},    // a semidiameter
        {-23.0 - 26.0 / 60 - 21.5 / 3600, 23, 26, 21.5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const Dms a = formatDegrees(c.degrees * kRadPerDeg);
        EXPECT_EQ(a.d, c.d);
        EXPECT_EQ(a.m, c.m);
        EXPECT_NEAR(a.s, c.s, 1e-9);
        EXPECT_EQ(a.sign, c.sign);
    }
}

TEST(FoundSexagesimal, HoursParts) {
    struct Case {
        double radians;
        int16_t h, m;
        double s;
    };
    const Case cases[] = {
        {(7 + 8.0 / 60 + 9.0 / 3600) * kPi / 12, 7, 8, 9.0},
        {kPi / 2, 6, 0, 0.0},
        {-kPi / 12 - 30.0 / 3600 * kPi / 12, 22, 59, 30.0},  // a negative angle gains 24 h
        {kTwoPi + (1 + 30.0 / 3600) * kPi / 12, 25, 0, 30.0},  // nothing is taken off above 24 h
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.radians);
        const Hms t = formatHours(c.radians);
        EXPECT_EQ(t.h, c.h);
        EXPECT_EQ(t.m, c.m);
        EXPECT_NEAR(t.s, c.s, 1e-6);
    }
}

}  // namespace
