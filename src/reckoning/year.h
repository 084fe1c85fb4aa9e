// The reckoned year: its months, holy days, month lengths, year of the
// world, the three equinoxes and the counters of the month search. One
// record per reckoning, owned by whoever asks for the year.
#pragma once

#include <cstdint>

// One month of the year; entry k of mnths is month number k + 1.
struct MonthRecord {
    int32_t year;          // civil year of the evening of acceptance
    int16_t month;         // civil month of that evening
    double day;            // civil day of that evening
    double jd;             // UT Julian date of the best time of that evening
    int16_t weekday;       // weekday of day 1 (the civil day after the evening)
    int16_t month_no;      // 1..14
    int16_t eve_weekday;   // weekday of the evening's civil date
    double al;             // arc of light, topocentric, airless, degrees
    double av;             // arc of vision, degrees
    double av_min;         // AV needed for q = 0
    double q_prev;         // q of the last rejected evening (-9 for Z)
    double q;              // Yallop's q of the accepted evening
    double lag;            // moonset - sunset, hours
    double tbest;          // best time, decimal hours UT
    char rating_prev;      // 'C'..'F' or 'Z'
    char rating;           // 'A' or 'B'
    double crescent_w;     // crescent width, arc minutes
    double parallax;       // Moon's horizontal parallax, degrees
    double calc_long;      // calculation longitude, degrees east
    double calc_lat;       // calculation geodetic latitude, degrees
    const char* calc_place;
};

struct HolyDay {
    int32_t year;
    int16_t month;
    double day;
    double jd;       // UT
    int16_t weekday;
    int16_t index;   // 0..6, also the index into name_table
};

constexpr int kMonthRecords = 14;
constexpr int kHolyDays = 7;

struct ReckonedYear {
    MonthRecord mnths[kMonthRecords]{};
    HolyDay holy_days[kHolyDays]{};
    int16_t month_length[13]{};
    // The year of the world. Held in 32 bits (not 16) so that years after
    // A.D. 28627 keep their true value.
    int32_t year_am = 0;
    int16_t month_count = -1;
    double equinox_jd = 0.0, prev_equinox_jd = 0.0, next_equinox_jd = 0.0;
    int32_t equinox_day = 0, prev_equinox_day = 0, next_equinox_day = 0;
    int32_t first_month_adjust = 0;
    int32_t leap_month_adjust = 0;
    // The month being sought (1..14) and the number of months of the year
    // (12 or 13).
    int16_t month_counter = 1;
    int16_t number_of_months = 12;
};
