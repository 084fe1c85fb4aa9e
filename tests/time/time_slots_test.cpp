// The slot operations: storeSlotDate, the index failure, the clock time of
// a computation and the date handling of computeForSlot.
#include <gtest/gtest.h>

#include <string>

#include "reckoning/state.h"
#include "history/places.h"
#include "shell/reset_state.h"
#include "support/harness.h"
#include "time/calendar.h"
#include "sky/compute.h"
#include "sky/process_sky.h"
#include "shell/year_entry.h"

namespace {

TEST(FoundTimeSlots, StoreSlotDateFillsDateWeekdayClockAndJd) {
    resetState();
    std::string out;
    EXPECT_EQ(runCaptured("", [] { EXPECT_EQ(storeSlotDate(sky, 2451545.0, 0), 0); }, &out), -1);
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
    EXPECT_EQ(store_code, 0);
    EXPECT_EQ(sky.tn, 0);

    storeSlotDate(sky, 1125485.5 + 0.75, 9);
    EXPECT_EQ(sky.tn, 9);
    EXPECT_EQ(sky.time2[9].year, -1632);
    EXPECT_EQ(sky.time2[9].month, 5);
    EXPECT_EQ(sky.time2[9].day, 31.0);
    EXPECT_EQ(sky.time2[9].ut_h, 18);
}

TEST(FoundTimeSlots, IndexOutOfBoundsEndsTheProgram) {
    for (int16_t bad : {int16_t{10}, int16_t{-1}}) {
        resetState();
        sky.time2[0].year = 1234;
        std::string out;
        int status = runCaptured("5\n", [&] { storeSlotDate(sky, 2451545.0, bad); }, &out);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(out, "\ntime2 structure index out of bounds\n\n tn1, sky.tn = " +
                           std::to_string(bad) + "\nPress any key to continue . . . \n");
        EXPECT_EQ(sky.time2[0].year, 1234);  // nothing was written
    }
    // The computation entry guards its index the same way.
    std::string out;
    EXPECT_EQ(runCaptured("", [] { computeForSlot(0, 12, 1); }, &out), 0);
    EXPECT_NE(out.find("tn1, sky.tn = 12"), std::string::npos);
}

TEST(FoundTimeSlots, TimeOfDayFractionFromSlotOrTypedClock) {
    resetState();
    sky.tn = 3;
    sky.time2[3].ut_h = 6;
    sky.time2[3].ut_m = 30;
    sky.time2[3].ut_s = 36.0;
    date_src = 1;
    EXPECT_DOUBLE_EQ(timeOfDayFraction(), (6 * 3600 + 30 * 60 + 36) / 86400.0);
    EXPECT_EQ(tod_h, 6);
    // A typed date keeps the clock time of the last slot-based computation
    // and, with selector 1, writes it into the slot.
    date_src = 0;
    sky.tn = 4;
    store_code = 1;
    EXPECT_DOUBLE_EQ(timeOfDayFraction(), (6 * 3600 + 30 * 60 + 36) / 86400.0);
    EXPECT_EQ(sky.time2[4].ut_h, 6);
    EXPECT_EQ(sky.time2[4].ut_m, 30);
    EXPECT_EQ(sky.time2[4].ut_s, 36.0);
    EXPECT_EQ(store_code, 0);
}

TEST(FoundTimeSlots, ComputeFromSlotDateAndClock) {
    resetState();
    Time2& s = sky.time2[0];
    s.year = 1996;
    s.month = 3;
    s.day = 20.0;
    s.ut_h = 18;
    s.ut_m = 0;
    s.ut_s = 0.0;
    std::string out;
    EXPECT_EQ(runCaptured("", [] { computeForSlot(kBodySun, 0, 1); }, &out), -1);
    EXPECT_EQ(sky.time2[0].jd, 2450163.25);
    EXPECT_EQ(sky.jd_entry, 2450163.25);
    EXPECT_EQ(sky.time2[0].year, 1996);
    EXPECT_EQ(sky.time2[0].month, 3);
    EXPECT_EQ(sky.time2[0].day, 20.0);
    EXPECT_EQ(sky.time2[0].weekday, 3);  // the date at 0h: Wednesday
    EXPECT_EQ(tod_h, 18);
    EXPECT_EQ(tod_m, 0);
    EXPECT_EQ(tod_s, 0.0);
    EXPECT_EQ(date_src, 1);
    EXPECT_EQ(body, kBodySun);
}

TEST(FoundTimeSlots, FirstComputationTakesTheDefaultYearWithoutInput) {
    resetState();
    calculation_location_index = 5;
    std::string out;
    // No input at all: a read would end the program.
    EXPECT_EQ(runCaptured("", [] { computeForSlot(kBodySun, 0, -1); }, &out), -1);
    EXPECT_EQ(date_src, 0);
    EXPECT_EQ(sky.time2[0].year, 34);
    EXPECT_EQ(sky.time2[0].month, 6);
    EXPECT_EQ(sky.time2[0].day, 0.0);
    EXPECT_EQ(sky.time2[0].jd, calendarToJulian(34, 6, 0));
    EXPECT_EQ(calculation_location_index, 1);
    EXPECT_NE(out.find("Enter Year (-4140 to 3000): "), std::string::npos);
}

}  // namespace
