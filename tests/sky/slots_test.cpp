// The slots of a sky: storeSlotDate and the index failure.
#include "sky/slots.h"

#include <gtest/gtest.h>

#include <string>

#include "support/harness.h"

namespace {

TEST(SkySlots, StoreSlotDateFillsDateWeekdayClockAndJd) {
    Sky sky;
    std::string out;
    EXPECT_EQ(runCaptured("", [&] { EXPECT_EQ(storeSlotDate(sky, 2451545.0, 0), 0); }, &out), -1);
    EXPECT_EQ(out, "");
    const Time2& s = sky.time2[0];
    EXPECT_EQ(s.year, 2000);
    EXPECT_EQ(s.month, 1);
    EXPECT_EQ(s.day, 1.0);
    EXPECT_EQ(s.weekday, 6);
    EXPECT_EQ(s.ut_h, 12);
    EXPECT_EQ(s.ut_m, 0);
    EXPECT_NEAR(s.ut_s, 0.0, 1e-6);
    EXPECT_EQ(s.jd, 2451545.0);
    EXPECT_EQ(sky.tn, 0);

    storeSlotDate(sky, 1125485.5 + 0.75, 9);
    EXPECT_EQ(sky.tn, 9);
    EXPECT_EQ(sky.time2[9].year, -1632);
    EXPECT_EQ(sky.time2[9].month, 5);
    EXPECT_EQ(sky.time2[9].day, 31.0);
    EXPECT_EQ(sky.time2[9].ut_h, 18);
    // 18:01:30 into the clock fields.
    storeSlotDate(sky, 2451545.0 + 0.25 + 90.0 / 86400, 2);
    EXPECT_EQ(sky.time2[2].ut_h, 18);
    EXPECT_EQ(sky.time2[2].ut_m, 1);
    EXPECT_NEAR(sky.time2[2].ut_s, 30.0, 1e-4);
    // Another sky is not touched.
    Sky other;
    EXPECT_EQ(other.time2[9].year, 0);
}

TEST(SkySlots, IndexOutOfBoundsEndsTheProgram) {
    for (int16_t bad : {int16_t{10}, int16_t{-1}}) {
        Sky sky;
        sky.time2[0].year = 1234;
        std::string out;
        int status = runCaptured("5\n", [&] { storeSlotDate(sky, 2451545.0, bad); }, &out);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, "\ntime2 structure index out of bounds\n\n tn1, tn = " +
                           std::to_string(bad) + "\nPress any key to continue . . . \n");
        EXPECT_EQ(sky.time2[0].year, 1234);  // nothing was written
    }
}

}  // namespace
