// Civil calendar dates and Julian dates: Julian calendar before
// 15 October 1582, Gregorian from then on; historical year numbering
// (-1 = 1 B.C., no year 0).
#pragma once

#include <cstdint>

// Julian date of a civil date; day may carry a fraction, day 0 is the last
// day of the previous month. Prints " Julian Calendar assumed." with printing.
double calendarToJulian(int32_t year, int16_t month, double day);

// Converts jd into slot tn: the date fields and weekday only when store_code
// is 4 on entry, then always the clock time through formatHours.
void julianToCalendar(double jd);

// Weekday of a Julian date, 0 = Sunday .. 6 = Saturday, always in 0..6.
int32_t weekdayOfJulian(double jd);

extern const char* const civil_month_abbrev[13];  // [1..12] "JAN".."DEC"
extern const char* const weekday_abbrev[7];        // "SUN".."SAT"
