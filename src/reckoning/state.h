// The records of the reckoned year and the switches of the program.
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

extern MonthRecord mnths[kMonthRecords];
extern HolyDay holy_days[kHolyDays];
extern int16_t month_length[13];

// The year of the world. Held in 32 bits (not 16) so that years after
// A.D. 28627 keep their true value.
extern int32_t year_am;
extern int16_t month_count;
extern double equinox_jd, prev_equinox_jd, next_equinox_jd;
extern int32_t equinox_day, prev_equinox_day, next_equinox_day;
extern int32_t first_month_adjust;
extern int32_t leap_month_adjust;
extern int16_t menu_choice;
extern int16_t new_year_request;
extern int16_t event_list_state;
extern int16_t event_month;
extern int16_t shavuot_counting;
extern double sunset_long, sunset_lat;
// True once the user's place has been entered (choice 9 or --sunset); every
// value of sunset_long and sunset_lat, -1 and -0 included, is then a place.
extern bool sunset_place_entered;
extern double time_zone;
extern int16_t dst;

// The year loop's counters: the month being sought (1..14) and the number
// of months of the year (12 or 13).
extern int16_t month_counter;
extern int16_t number_of_months;

// Name table: 0-6 holy days, 7-19 months (6 + month number), 20-31 civil
// months, 32-44 Babylonian months, 45-57 Egyptian months, 58-64 week
// numerals, 65-71 weekdays.
constexpr int kNameTableSize = 72;
extern const char* const name_table[kNameTableSize];
constexpr int kNameHolyDay = 0;
constexpr int kNameMonth = 6;       // + month number 1..13
constexpr int kNameCivilMonth = 19; // + civil month 1..12
constexpr int kNameBabylonian = 32;
constexpr int kNameEgyptian = 45;
constexpr int kNameWeekNumeral = 58;
constexpr int kNameWeekday = 65;

void resetCalendarState();
