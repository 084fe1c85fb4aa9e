// The today report as text.
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "writers/field_text.h"
#include "writers/text_writer.h"
#include "writers/today_writers.h"

namespace {

constexpr const char* kWeekDayNumerals[7] = {"I", "II", "III", "IV", "V", "VI", "VII"};

std::string dayText(const CivilDay& d) { return std::string(weekdayText(d.weekday)) + " " + civilDateText(d); }

std::string sunsetText(const TodaySunset& s) {
    if (!s.known) return "no sunset";
    return "sunset " + sunsetWithOffsetText(s.local, s.offset_hours, s.daylight_saving);
}

void line(const char* what, const std::string& text) { conPrintf("%-18s %s\n", what, text.c_str()); }

}  // namespace

std::string todayClockText(int hour, int minute) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

const char* weekDayNumeral(int weekday) { return weekday >= 0 && weekday < 7 ? kWeekDayNumerals[weekday] : "?"; }

void writeTextToday(const TodayRecord& t) {
    line("Place:", t.place + (t.zone.empty() ? "" : ", clock " + t.zone));
    if (t.from_am) {
        line("Asked:", "day " + std::to_string(t.day_of_month) + " of month " + t.numeral + ", A.M. " +
                           std::to_string(t.am));
    } else {
        std::string asked = dayText(t.civil);
        if (t.time_given) {
            asked += " " + todayClockText(t.hour, t.minute) + (t.from_clock ? " (now)" : "") + ", " + sunsetText(t.civil_sunset);
            asked += t.after_sunset ? ": after sunset, the next day has begun" : ": before sunset";
        } else {
            asked += " (its daylight)";
        }
        line("Asked:", asked);
    }
    line("Date:", "day " + std::to_string(t.day_of_month) + " of month " + t.numeral + " " + t.month_name + " (" +
                      std::to_string(t.month_length) + " days), A.M. " + std::to_string(t.am) + ", the year from " +
                      civilYearText(t.year_civil) + " (" + std::to_string(t.month_count) + " months)");
    line("Day:", std::string("day ") + weekDayNumeral(t.weekday) + (t.sabbath ? " (the Sabbath)" : "") +
                     ": the daylight of " + dayText(t.day));
    line("Begins:", "at sunset on " + dayText(t.eve) + ", " + sunsetText(t.eve_sunset));
    line("Holy day:", t.holy_day != nullptr ? t.holy_day : "none");
    line("Count to Shavuot:", t.count_day > 0 ? "day " + std::to_string(t.count_day) + " of 50" : "none");
    line("Cycles:", "Sab. Cyc: " + std::to_string(t.cycle.s) + ", Jub. Cyc: " + std::to_string(t.cycle.j) +
                        ", Cycle No: " + std::to_string(t.cycle.n));
    if (t.next_month_known) {
        std::string next = std::string(t.next_numeral) + " " + t.next_month_name + ": evening " +
                           dayText(t.next_evening) + ", day 1 " + dayText(t.next_day1) + "; q " +
                           numberText(t.next_q, 3) + ", rating " + ratingText(t.next_rating);
        if (!ratingText(t.next_rating_prev).empty()) {
            next += ", evening before q " + numberText(t.next_q_prev, 3) + " (" + ratingText(t.next_rating_prev) + ")";
        }
        if (!t.next_chance.empty()) next += "; " + t.next_chance;
        line("Next month:", next);
    } else {
        line("Next month:", "not reckoned (the last year of the program)");
    }
    if (t.next_holy_known) {
        line("Next holy day:", std::string(t.next_holy_name) + " " + dayText(t.next_holy_date) + ", begins at sunset on " +
                                   dayText(t.next_holy_eve) + ", " + sunsetText(t.next_holy_sunset));
    } else {
        line("Next holy day:", "none in the years reckoned");
    }
    if (t.fixed_known) {
        line("Fixed Hebrew:", std::to_string(t.fixed_day) + " " + t.fixed_month + " " + std::to_string(t.fixed_year));
    } else {
        line("Fixed Hebrew:", "outside the years of the fixed calendar");
    }
}
