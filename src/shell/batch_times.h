// The times report: for every Sabbath and every annual holy day of a
// reckoned year, when it begins (sunset of the eve) and ends (sunset of the
// day itself) at the user's place, on the local clock.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "shell/batch_year.h"

// A sunset of the report: the civil date it was asked for, and the local
// date and clock it falls on (rounded to the minute as shown).
struct TimesSunset {
    CivilDay date;         // the civil date of the evening
    DaySunset sunset;      // instant and offset; sets false: see no_sunset
    CivilDay local_date;   // local civil date of the sunset (when it sets)
    ClockTime local;       // local clock, 24-hour
};

struct TimesRow {
    CivilDay date;           // the daylight date of the day
    bool sabbath;            // the weekly Sabbath (a Saturday daylight)
    int16_t holy_day_no;     // 0..6 as in the holy-day report, -1 for none
    const char* holy_day;    // its name, "" for none
    int16_t month_no;        // 1..13, the month of the day
    const char* month;       // its numeral, "I" .. "XIII"
    int16_t month_day;       // 1..30
    std::string label;       // "Sabbath", "Passover (I 15)", "Sabbath, Pentecost (III 7)"
    TimesSunset begin;       // sunset of the eve
    TimesSunset end;         // sunset of the day itself
};

struct TimesYear {
    int32_t year;
    int32_t am;
    std::vector<TimesRow> rows;  // in date order
};

// Where the sunsets come from: the sunset at the user's place on the civil
// date of the UT instant jd (daySunsetAt for the job).
using TimesSunsetSource = std::function<DaySunset(double jd)>;

// The Sabbaths from day 1 of month I to the last day of the year's last
// month, and the holy days of the record, with their sunsets.
void buildTimesYear(const BatchYearRecord& r, const TimesSunsetSource& sunset_at, TimesYear* out);

// "polar day" / "polar night" for a sunset that does not happen, else "".
const char* noSunsetText(const TimesSunset& s);

// The local clock of a sunset shown to the minute ("HH:MM"), and its local
// date: the instant rounded to the minute on the local clock.
void localTimeOfSunset(const DaySunset& s, CivilDay* date, ClockTime* clock);
