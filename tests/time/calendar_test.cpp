// Civil dates and Julian dates: the reform, B.C. years, day 0, weekdays and
// the diagnostic lines; a sweep against libnova as an independent oracle.
#include <gtest/gtest.h>

#include <libnova/julian_day.h>

#include <cmath>
#include <string>

#include "shell/reset_state.h"
#include "support/harness.h"
#include "time/calendar.h"
#include "sky/compute.h"
#include "sky/process_sky.h"

namespace {

struct DateCase {
    int32_t year;
    int16_t month;
    double day;
    double jd;
    int32_t weekday;  // of the date read back
    int32_t back_year;
    int16_t back_month;
    double back_day;
};

// Dates, their Julian dates, and the date that the Julian date reads back as.
const DateCase kDates[] = {
    {1582, 10, 4, 2299159.5, 4, 1582, 10, 4},      // last Julian day, THR
    {1582, 10, 15, 2299160.5, 5, 1582, 10, 15},    // first Gregorian day, FRI
    {1582, 10, 5, 2299160.5, 5, 1582, 10, 15},     // inside the gap: counted as Julian
    {1582, 10, 14, 2299169.5, 0, 1582, 10, 24},
    {1, 1, 1, 1721423.5, 6, 1, 1, 1},              // SAT
    {-1, 1, 1, 1721057.5, 4, -1, 1, 1},            // 1 B.C.
    {-1, 12, 31, 1721422.5, 5, -1, 12, 31},
    {-1632, 6, 0, 1125485.5, 6, -1632, 5, 31},     // day 0: 31 May 1632 B.C.
    {1996, 6, 0, 2450234.5, 5, 1996, 5, 31},
    {2000, 1, 1, 2451544.5, 6, 2000, 1, 1},
    {2000, 3, 1, 2451604.5, 3, 2000, 3, 1},        // Gregorian leap year
    {1900, 3, 1, 2415079.5, 4, 1900, 3, 1},        // 1900 has no 29 February
    {-2489, 6, 0, 812466.5, 6, -2489, 5, 31},
};

TEST(FoundCalendar, DatesToJulianAndBack) {
    resetState();
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(calendarToJulian(c.year, c.month, c.day), c.jd);
        EXPECT_EQ(weekdayOfJulian(c.jd), c.weekday);
        store_code = 4;
        sky.tn = 5;
        julianToCalendar(c.jd);
        EXPECT_EQ(sky.time2[5].year, c.back_year);
        EXPECT_EQ(sky.time2[5].month, c.back_month);
        EXPECT_EQ(sky.time2[5].day, c.back_day);
        EXPECT_EQ(sky.time2[5].weekday, c.weekday);
        EXPECT_EQ(store_code, 0);
    }
}

TEST(FoundCalendar, NamesByIndex) {
    EXPECT_STREQ(weekday_abbrev[4], "THR");
    EXPECT_STREQ(weekday_abbrev[6], "SAT");
    EXPECT_STREQ(civil_month_abbrev[1], "JAN");
    EXPECT_STREQ(civil_month_abbrev[12], "DEC");
}

TEST(FoundCalendar, ClockTimeAlwaysDateOnlyWithCodeFour) {
    resetState();
    sky.tn = 2;
    sky.time2[2].year = 77;
    sky.time2[2].month = 7;
    sky.time2[2].day = 7;
    sky.time2[2].weekday = 3;
    store_code = 0;
    julianToCalendar(2451545.0 + 0.25 + 90.0 / 86400);  // 18:01:30
    EXPECT_EQ(sky.time2[2].year, 77);
    EXPECT_EQ(sky.time2[2].month, 7);
    EXPECT_EQ(sky.time2[2].day, 7.0);
    EXPECT_EQ(sky.time2[2].weekday, 3);
    EXPECT_EQ(sky.time2[2].ut_h, 18);
    EXPECT_EQ(sky.time2[2].ut_m, 1);
    EXPECT_NEAR(sky.time2[2].ut_s, 30.0, 1e-4);
    EXPECT_EQ(store_code, 0);
    store_code = 4;
    julianToCalendar(2451544.5);
    EXPECT_EQ(sky.time2[2].year, 2000);
    EXPECT_EQ(sky.time2[2].ut_h, 0);
    EXPECT_EQ(sky.time2[2].ut_m, 0);
    EXPECT_EQ(sky.time2[2].ut_s, 0.0);
}

TEST(FoundCalendar, WeekdaysStayInRangeForEarlyDates) {
    for (double jd : {0.0, -0.5, -1.0, -7.3, -1000.5, 3.0}) {
        int32_t w = weekdayOfJulian(jd);
        EXPECT_GE(w, 0) << jd;
        EXPECT_LE(w, 6) << jd;
    }
    EXPECT_EQ(weekdayOfJulian(0.0), 1);
    // Seven days apart share the weekday, also across zero.
    EXPECT_EQ(weekdayOfJulian(-3.5), weekdayOfJulian(3.5));
}

TEST(FoundCalendar, DiagnosticLines) {
    resetState();
    std::string out;
    printing = 1;
    runCaptured("", [] { calendarToJulian(1000, 1, 1); }, &out);
    EXPECT_EQ(out, " Julian Calendar assumed.\n");
    runCaptured("", [] { calendarToJulian(1990, 1, 1); }, &out);
    EXPECT_EQ(out, "");

    sky.jd_ut = 2451545.0;
    sky.jd_tdt = 2451545.0 + 64.0 / 86400;
    runCaptured("", [] { julianToCalendar(2451545.0); }, &out);
    EXPECT_EQ(out, "2000 JAN 1 SAT 12h 00m 00.000s  UT\n");
    runCaptured("", [] { julianToCalendar(sky.jd_tdt); }, &out);
    EXPECT_EQ(out, "2000 JAN 1 SAT 12h 01m 04.000s  TDT\n");
    runCaptured("", [] { julianToCalendar(1721057.5); }, &out);
    EXPECT_EQ(out, "1 B.C. JAN 1 THR  0h 00m 00.000s  \n");
    printing = 0;
    runCaptured("", [] { julianToCalendar(1721057.5); }, &out);
    EXPECT_EQ(out, "");
}

// libnova switches calendars at the same reform and numbers years
// astronomically; every date of the program's range must agree with it.
TEST(FoundCalendar, AgreesWithLibnovaOverTheRange) {
    resetState();
    sky.tn = 6;
    int mismatches = 0;
    for (double jd = 812000.5; jd < 2817000.0; jd += 37.0) {
        ln_date ref{};
        ln_get_date(jd, &ref);
        int32_t hist = ref.years <= 0 ? ref.years - 1 : ref.years;
        store_code = 4;
        julianToCalendar(jd);
        const Time2& s = sky.time2[6];
        bool same = s.year == hist && s.month == ref.months && s.day == ref.days &&
                    s.weekday == static_cast<int32_t>(ln_get_day_of_week(&ref)) &&
                    calendarToJulian(s.year, s.month, s.day) == jd;
        if (!same && ++mismatches <= 5) {
            ADD_FAILURE() << "jd " << jd << ": " << s.year << "-" << s.month << "-" << s.day
                          << " libnova " << hist << "-" << ref.months << "-" << ref.days;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
