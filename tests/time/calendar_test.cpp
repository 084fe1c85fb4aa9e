// Civil dates and Julian dates: the reform, B.C. years, day 0, weekdays and
// the time of day; a sweep against libnova as an independent oracle.
#include <gtest/gtest.h>

#include <libnova/julian_day.h>

#include <cmath>
#include <string>

#include "time/calendar.h"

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
    for (const DateCase& c : kDates) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                     std::to_string(c.day));
        EXPECT_EQ(calendarToJulian(c.year, c.month, c.day), c.jd);
        EXPECT_EQ(weekdayOfJulian(c.jd), c.weekday);
        const CalendarInstant back = julianToCalendar(c.jd);
        EXPECT_EQ(back.year, c.back_year);
        EXPECT_EQ(back.month, c.back_month);
        EXPECT_EQ(back.day, c.back_day);
        EXPECT_EQ(back.weekday, c.weekday);
        EXPECT_EQ(back.day_fraction, 0.0);
    }
}

TEST(FoundCalendar, NamesByIndex) {
    EXPECT_STREQ(weekday_abbrev[4], "THR");
    EXPECT_STREQ(weekday_abbrev[6], "SAT");
    EXPECT_STREQ(civil_month_abbrev[1], "JAN");
    EXPECT_STREQ(civil_month_abbrev[12], "DEC");
}

TEST(FoundCalendar, TimeOfDayFromMidnight) {
    struct Case {
        double jd;
        double seconds;  // of the day from 0h
    };
    const Case cases[] = {
        {2451545.0 + 0.25 + 90.0 / 86400, 18 * 3600.0 + 90.0},  // 18:01:30
        {2451544.5, 0.0},
        {2451545.0, 12 * 3600.0},
        {1721057.5 + 0.999, 0.999 * 86400.0},  // 1 B.C., just before midnight
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jd);
        const CalendarInstant t = julianToCalendar(c.jd);
        EXPECT_GE(t.day_fraction, 0.0);
        EXPECT_LT(t.day_fraction, 1.0);
        EXPECT_NEAR(t.day_fraction * 86400.0, c.seconds, 1e-4);
        // The date is that of the preceding midnight.
        EXPECT_EQ(calendarToJulian(t.year, t.month, t.day), std::floor(c.jd - 0.5) + 0.5);
    }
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

// libnova switches calendars at the same reform and numbers years
// astronomically; every date of the program's range must agree with it.
TEST(FoundCalendar, AgreesWithLibnovaOverTheRange) {
    int mismatches = 0;
    for (double jd = 812000.5; jd < 2817000.0; jd += 37.0) {
        ln_date ref{};
        ln_get_date(jd, &ref);
        int32_t hist = ref.years <= 0 ? ref.years - 1 : ref.years;
        const CalendarInstant s = julianToCalendar(jd);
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
