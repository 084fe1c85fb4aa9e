// Truncation into integer fields: toward zero, clamped to the field's range
// at and beyond its ends, NaN to 0.
#include "ephemeris/base/truncation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

TEST(Truncation, TowardZeroAndClamped) {
    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double x;
        int16_t i16;
        int32_t i32;
        long l;
    };
    const Case cases[] = {
        {0.0, 0, 0, 0},
        {-0.0, 0, 0, 0},
        {0.999, 0, 0, 0},
        {-0.999, 0, 0, 0},
        {59.99999, 59, 59, 59},
        {-59.99999, -59, -59, -59},
        {32766.5, 32766, 32766, 32766},
        {32767.0, 32767, 32767, 32767},
        {32767.5, 32767, 32767, 32767},
        {40000.0, 32767, 40000, 40000},
        {-32767.5, -32767, -32767, -32767},
        {-32768.0, -32768, -32768, -32768},
        {-32768.5, -32768, -32768, -32768},
        {-40000.7, -32768, -40000, -40000},
        {2147483646.5, 32767, 2147483646, 2147483646},
        {2147483647.5, 32767, 2147483647, 2147483647},
        {-2147483647.5, -32768, -2147483647, -2147483647},
        {-2147483648.5, -32768, -2147483647 - 1, -2147483648L},
        {1e300, 32767, 2147483647, std::numeric_limits<long>::max()},
        {-1e300, -32768, -2147483647 - 1, std::numeric_limits<long>::min()},
        {kInf, 32767, 2147483647, std::numeric_limits<long>::max()},
        {-kInf, -32768, -2147483647 - 1, std::numeric_limits<long>::min()},
        {kNaN, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(truncInt16(c.x), c.i16);
        EXPECT_EQ(truncInt32(c.x), c.i32);
        EXPECT_EQ(truncClamped<long>(c.x), c.l);
    }
}
