// Festival placement by era: the day labels of the chart with their Sabbath
// postponements, the annual holy days of the day bands, and the count of
// fifty days from the Sheaf (16 Aviv) to Shavuot.
#include "chart/festivals.h"

#include <cstdio>
#include <cstring>

#include "platform/console.h"


const char kShavuotLabel[] = "Shavuot  ";

namespace {

constexpr int16_t kSabbath = 6;   // day VII
constexpr int16_t kSunday = 0;    // day I
constexpr int16_t kThursday = 4;  // day V

constexpr int16_t kAnyMonth = -1;
constexpr int16_t kLastMonth = 0;     // month XII, or XIII in a 13-month year
constexpr int16_t kMonthEnd = 31;     // "to the end of the month"
constexpr int16_t kHanukahEnd = -1;   // day 32 - length of month IX
constexpr int16_t kShavuotDay = -2;   // first day of III on style.shavuot_weekday

// A weekday postponement: the day is named only in a week whose Sabbath
// did (or did not) take the regular day.
enum class WeekdayRule { Any, NotSabbath, OnSunday, OnThursday };

struct LabelRow {
    int32_t from_am;   // 0: every year
    int16_t month;     // month number, kAnyMonth or kLastMonth
    int16_t first_day; // or kShavuotDay
    int16_t last_day;  // or kMonthEnd, kHanukahEnd
    WeekdayRule weekday_rule;
    const char* label;
};

// Later rows win where two rows name the same day.
constexpr LabelRow kLabelRows[] = {
    {0, kAnyMonth, 1, 1, WeekdayRule::Any, "New Moon "},
    {kEraExodus, 7, 1, 1, WeekdayRule::Any, "Shofarim "},
    {kEraExodus, 1, 14, 15, WeekdayRule::Any, "Passover "},
    {kEraExodus, 1, 16, 16, WeekdayRule::Any, " Sheaf   "},
    {kEraExodus, 1, 21, 21, WeekdayRule::Any, "7thULB   "},
    {kEraSecondPassover, 2, 14, 14, WeekdayRule::Any, "2nd Pass."},
    {kEraExodus, 3, kShavuotDay, kShavuotDay, WeekdayRule::Any, kShavuotLabel},
    {kEraFasts, 4, 17, 17, WeekdayRule::NotSabbath, "Fast     "},
    {kEraFasts, 4, 18, 18, WeekdayRule::OnSunday, "Fast     "},
    {kEraFasts, 5, 9, 9, WeekdayRule::NotSabbath, "Fast Day "},
    {kEraFasts, 5, 10, 10, WeekdayRule::OnSunday, "Fast Day "},
    {kEraFasts, 7, 3, 3, WeekdayRule::NotSabbath, "Fast Ged."},
    {kEraFasts, 7, 4, 4, WeekdayRule::OnSunday, "Fast Ged."},
    {kEraExodus, 7, 10, 10, WeekdayRule::Any, "Y. Kippur"},
    {kEraExodus, 7, 15, 15, WeekdayRule::Any, "Sukkot   "},
    {kEraExodus, 7, 22, 22, WeekdayRule::Any, "8th Day  "},
    {kEraHanukah, 9, 25, kMonthEnd, WeekdayRule::Any, "Hanukah  "},
    {kEraHanukah, 10, 1, kHanukahEnd, WeekdayRule::Any, "Hanukah  "},
    {kEraFasts, 10, 10, 10, WeekdayRule::NotSabbath, "Fast     "},
    {kEraFasts, 10, 11, 11, WeekdayRule::OnSunday, "Fast     "},
    {kEraPurim, kLastMonth, 11, 11, WeekdayRule::OnThursday, "Fast Est."},
    {kEraPurim, kLastMonth, 13, 13, WeekdayRule::NotSabbath, "Fast Est."},
    {kEraPurim, kLastMonth, 14, 14, WeekdayRule::Any, "Purim    "},
    {kEraPurim, kLastMonth, 15, 15, WeekdayRule::Any, "P.Shushan"},
};

// The Fast of Gedaliah in the week row of day 1 carries no full stop.
constexpr const char* kGedaliahFull = "Fast Ged.";
constexpr const char* kGedaliahFirstRow = "Fast Ged ";

bool weekdayAllows(WeekdayRule rule, int16_t weekday) {
    switch (rule) {
        case WeekdayRule::Any: return true;
        case WeekdayRule::NotSabbath: return weekday != kSabbath;
        case WeekdayRule::OnSunday: return weekday == kSunday;
        case WeekdayRule::OnThursday: return weekday == kThursday;
    }
    return false;
}

// Shavuot falls 49 days after 16 Aviv, on its weekday, within the first
// week of month III (day 5, 6 or 7).
bool isShavuot(int16_t month_no, int16_t day, int16_t weekday, int16_t captured) {
    return month_no == 3 && day >= 1 && day <= 7 && captured >= 0 && weekday == captured;
}

bool monthMatches(const LabelRow& row, int16_t month_no, int16_t months) {
    if (row.month == kAnyMonth) return true;
    if (row.month == kLastMonth) return month_no == months;
    return row.month == month_no;
}

bool dayMatches(const ChartStyle& style, const LabelRow& row, int16_t day, int16_t weekday, int16_t prev_length) {
    if (row.first_day == kShavuotDay) return isShavuot(3, day, weekday, style.shavuot_weekday);
    int16_t last = row.last_day;
    if (last == kHanukahEnd) last = static_cast<int16_t>(32 - prev_length);
    return day >= row.first_day && day <= last;
}

}  // namespace

const char* dayLabel(const ChartStyle& style, int32_t am, int16_t month_no, int16_t day, int16_t weekday,
                     int16_t months, int16_t prev_length, bool first_row) {
    if (style.plain_chart != 0) return nullptr;
    const char* label = nullptr;
    for (const LabelRow& row : kLabelRows) {
        bool applies = am >= row.from_am && monthMatches(row, month_no, months) &&
                       dayMatches(style, row, day, weekday, prev_length) &&
                       weekdayAllows(row.weekday_rule, weekday);
        if (applies) label = row.label;
    }
    if (first_row && label != nullptr && std::strcmp(label, kGedaliahFull) == 0) {
        label = kGedaliahFirstRow;
    }
    return label;
}

bool isAnnualHolyDay(const ChartStyle& style, int32_t am, int16_t month_no, int16_t day, int16_t weekday) {
    if (am < kEraExodus) return false;
    if (month_no == 1) return day == 15 || day == 21;
    if (month_no == 3) return isShavuot(month_no, day, weekday, style.shavuot_weekday_band);
    if (month_no == 7) return day == 1 || day == 10 || day == 15 || day == 22;
    return false;
}

bool sunsetCellsShown(int32_t am) { return am > kEraLastWithoutSunset; }

void captureShavuotWeekday(ChartStyle& style, int16_t weekday) {
    if (style.plain_chart != 0) return;
    style.shavuot_weekday = weekday;
    style.shavuot_weekday_band = weekday;
}

bool omerStep(ChartStyle& style, int16_t shavuot_counting, int32_t am, int16_t month_no, int16_t day, int16_t weekday) {
    if (am < kEraExodus || shavuot_counting != 1) return false;
    if (month_no == 1 && day == 16) style.omer_active = 1;
    if (style.omer_active != 0) {
        ++style.omer_count;
        if (style.omer_count > 0 && weekday == kSabbath) {
            ++style.omer_week;
            if (style.omer_week > 7) style.omer_week = 0;
        }
    }
    if (style.omer_count >= 51) {
        style.omer_count = 0;
        style.omer_week = 0;
        style.omer_active = 0;
        return false;
    }
    return style.omer_count >= 1;
}

void formatCountCell(int16_t day, int16_t count, int16_t week, char* buffer, int capacity) {
    const size_t size = static_cast<size_t>(capacity);
    if (count == 50) {
        std::snprintf(buffer, size, day < 10 ? "%d-50th   " : "%d-50th  ", day);
        return;
    }
    int n = std::snprintf(buffer, size, "%d-%d-%d  ", day, week, count);
    if (day < 10 && n >= 0 && n + 1 < capacity) buffer[n++] = ' ';
    if (count < 10 && n >= 0 && n + 1 < capacity) buffer[n++] = ' ';
    if (n >= 0 && n < capacity) buffer[n] = '\0';
}

void printCountCell(const ChartStyle& style, int16_t day) {
    putGlyph(kGlyphVerticalLine);
    char text[24];
    formatCountCell(day, style.omer_count, style.omer_week, text, sizeof text);
    conPuts(text);
}
