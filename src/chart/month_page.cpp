// One month page of the calendar chart, drawn with code page 437 box and
// block characters. Weeks run from day I to day VII (the Sabbath); every
// day begins at the previous sunset, so a band cell shows 3 characters of
// night, 5 of daylight and 2 of the evening that begins the next day.
#include "chart/month_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "chart/cycles.h"
#include "chart/festivals.h"
#include "chart/locations.h"
#include "chart/sunset_cell.h"
#include "platform/console.h"
#include "reckoning/state.h"
#include "time/calendar.h"
#include "time/time_slots.h"

int16_t babylonian_names = 1;

namespace {

constexpr int16_t kMonthIndexCount = 13;
constexpr int16_t kSabbath = 6;   // day VII
constexpr int16_t kFriday = 5;    // day VI
constexpr int16_t kMonthSevenIndex = 6;
constexpr int16_t kChartSlot = 2;  // time slot for the chart's date conversions
constexpr int kYearLabelWidth = 7;

// The long day of A.M. 2549: day 24 of month IV, a day I of a 29-day month.
constexpr int32_t kLongDayYear = 2549;
constexpr int16_t kLongDayMonthIndex = 3;
constexpr int16_t kLongDayDay = 24;
constexpr int16_t kLongDayMonthLength = 29;
constexpr int16_t kLongDayMarker = 4;

const char* const kHebrewMonthName[kMonthIndexCount] = {
    "I AVIV", "II ZIV",  "III SIVAN", "IV SHOSHANNIM", "V AV",     "VI ELUL",      "VII ETHANIM",
    "VIII BUL", "IX KISLEV", "X TEBETH", "XI SHEBAT",     "XII ADAR", "XIII ADAR II",
};
const char* const kBabylonianMonthName[kMonthIndexCount] = {
    "Nisanu", "Aiaru", "Simanu",  "Duzu",    "Abu",     "Ululu",     "Tashritu",
    "Arahsamnu", "Kislimu", "Tebetu", "Shabatu", "Addaru", "Addaru II",
};
// Ten characters each: the month's name in the first label line.
const char* const kGridMonthName[kMonthIndexCount] = {
    "AVIV/NISAN", " ZIV/IYAR ", "   SIVAN  ", "SHOSHANNIM", "    AV    ", "   ELUL   ", "  ETHANIM ",
    "    BUL   ", "  KISLEV  ", "  TEBETH  ", "  SHEBAT  ", "   ADAR   ", "  ADAR II ",
};
const char* const kBiblicalWeekdayName[kChartColumns] = {" I ", "II ", "III", "IV ",
                                                         " V ", "VI ", "VII"};

// ---- The historical markers of the day cells -----------------------------

constexpr int32_t kAnyYear = 0;
constexpr int16_t kAnyMonth = 0;
constexpr int16_t kLastDay = -1;

struct MarkerRow {
    int32_t am;
    int16_t month;      // month number, or kAnyMonth
    int16_t first_day;  // or kLastDay
    int16_t last_day;
    int16_t marker;
};

// Tested in this order; a later row wins. The last-day arrow (marker 5)
// stands at its place, so the rows after it replace it.
constexpr MarkerRow kMarkerRows[] = {
    {3554, 10, 5, 5, 1},   {2548, 11, 1, 1, 1},   {2509, 1, 14, 14, 1},  {3554, 5, 9, 9, 9},
    {3554, 1, 7, 7, 1},    {2509, 1, 15, 15, 2},  {2509, 1, 16, 16, 3},  {2549, 4, 24, 24, 4},
    {kAnyYear, kAnyMonth, kLastDay, kLastDay, 5},
    {3548, 4, 5, 5, 6},    {2509, 2, 15, 15, 6},  {2509, 2, 21, 21, 6},  {3554, 1, 1, 1, 6},
    {3567, 7, 10, 10, 6},  {3570, 1, 1, 1, 6},    {2509, 3, 5, 5, 9},    {2509, 3, 20, 20, 10},
    {2549, 1, 16, 16, 10}, {3122, 2, 2, 2, 10},   {2549, 3, 6, 6, 10},   {3553, 10, 12, 12, 10},
    {2555, 7, 15, 15, 10}, {3549, 6, 5, 5, 10},   {3550, 5, 10, 10, 10}, {2510, 1, 1, 1, 10},
    {2510, 2, 1, 1, 10},   {2510, 2, 20, 20, 10}, {2548, 5, 1, 1, 10},   {3554, 12, 1, 1, 10},
    {3552, 10, 10, 10, 26}, {3554, 4, 9, 9, 26},  {4139, 7, 1, 1, 26},   {2549, 1, 14, 14, 26},
    {4174, 1, 14, 14, 26}, {3621, 6, 1, 1, 6},    {3621, 6, 24, 24, 6},  {3621, 7, 21, 21, 6},
    {3621, 9, 24, 24, 6},  {3621, 11, 24, 24, 6}, {3623, 9, 4, 4, 6},    {3625, 12, 3, 3, 6},
    {3626, 1, 14, 14, 26}, {3667, 12, 13, 13, 6}, {3579, 12, 27, 27, 6}, {3696, 5, 3, 3, 6},
    {3696, 6, 25, 25, 6},  {4197, 1, 16, 20, 6},
    {3696, 7, 1, 2, 6},    {3696, 7, 15, 15, 6},  {3696, 7, 21, 22, 6},
    {3744, 1, 1, 1, 6},    {3744, 1, 12, 12, 6},
    {3744, 5, 1, 1, 6},    {3744, 5, 4, 4, 6},
    {3744, 9, 20, 20, 6},  {3745, 1, 1, 1, 6},    {4174, 1, 17, 17, 13}, {4210, 5, 9, 9, 6},
};

bool markerRowMatches(const MarkerRow& row, int32_t am, int16_t month_no, int16_t day,
                      int16_t length) {
    if (row.first_day == kLastDay) return day == length;
    return row.am == am && row.month == month_no && day >= row.first_day && day <= row.last_day;
}

// ---- The page's geometry ---------------------------------------------------

struct Page {
    int16_t m;          // month index, 0 = month I
    int16_t month_no;   // 1 = I
    int16_t length;     // days
    int16_t first_col;  // column (weekday) of day 1
    int32_t am;
    double jd;          // the month record's Julian date; day d is jd + d
    bool long_day;      // the long day of A.M. 2549 stands on this page
};

int16_t columnOf(const Page& p, int d) {
    int c = (p.first_col + d - 1) % kChartColumns;
    if (c < 0) c += kChartColumns;
    return static_cast<int16_t>(c);
}

bool isLongDayRow(const Page& p, int row_start) { return p.long_day && row_start == kLongDayDay; }

void glyphRun(unsigned char code, int count) {
    for (int i = 0; i < count; ++i) putGlyph(code);
}

void spaces(int count) {
    for (int i = 0; i < count; ++i) conPutc(' ');
}

// A cell character: a space or a code page 437 glyph.
void cellChar(unsigned char code) {
    if (code == ' ') {
        conPutc(' ');
    } else {
        putGlyph(code);
    }
}

// ---- Day bands -------------------------------------------------------------

// Whether day d of the page is shaded as an annual holy day; days outside
// the month (the previous month's in the first band) count as ordinary.
bool holyOnBand(const Page& p, int d, bool marks_holy) {
    if (!marks_holy || d < 1 || d > p.length) return false;
    return isAnnualHolyDay(p.am, p.month_no, static_cast<int16_t>(d), columnOf(p, d));
}

bool sabbathOnBand(const Page& p, int d) { return columnOf(p, d) == kSabbath; }

void printBandCell(bool holy, bool sabbath, bool next_marked) {
    if (holy) {
        putGlyph(kGlyphDoubleVertHoriz);
        glyphRun(kGlyphFullBlock, 2);
    } else if (sabbath) {
        glyphRun(kGlyphFullBlock, 3);
    } else {
        glyphRun(kGlyphMediumShade, 3);
    }
    glyphRun((holy || sabbath) ? kGlyphUpperHalfBlock : kGlyphTilde, 5);
    glyphRun(next_marked ? kGlyphFullBlock : kGlyphMediumShade, 2);
}

void printOrdinaryBandCell() { printBandCell(false, false, false); }

// The band above the week row that starts with day row_start (day 1 minus
// the blank columns for the first row). No newline.
void printBibleBand(const Page& p, int row_start, bool first_band) {
    bool marks = first_band || plain_chart == 0;
    int last = row_start + kChartColumns - 1;
    bool complete = last <= p.length;
    if (!complete) last = p.length;
    int d = row_start;
    if (isLongDayRow(p, row_start)) {
        // The long day: its daylight reaches back over the evening before it.
        putGlyph(kGlyphMediumShade);
        glyphRun(kGlyphTilde, 10);
        glyphRun(kGlyphMediumShade, 2);
        ++d;
    } else {
        putGlyph(kGlyphTilde);
        glyphRun(holyOnBand(p, row_start, marks) ? kGlyphFullBlock : kGlyphMediumShade, 2);
    }
    for (; d <= last; ++d) {
        bool next = holyOnBand(p, d + 1, marks) || sabbathOnBand(p, d + 1);
        printBandCell(holyOnBand(p, d, marks), sabbathOnBand(p, d), next);
    }
    if (complete) {
        if (holyOnBand(p, last + 1, marks)) {
            putGlyph(kGlyphDoubleVertHoriz);
            glyphRun(kGlyphFullBlock, 2);
        } else {
            glyphRun(kGlyphMediumShade, 3);
        }
    } else {
        glyphRun(columnOf(p, last) == kFriday ? kGlyphFullBlock : kGlyphMediumShade, 3);
    }
}

// The band of the civil grid above the week that starts with row_start.
void printCivilBand(const Page& p, int row_start) {
    int last = row_start + kChartColumns - 1;
    bool holds_last_day = last >= p.length;
    if (holds_last_day) last = p.length;
    int d = row_start;
    if (isLongDayRow(p, row_start)) {
        putGlyph(kGlyphMediumShade);
        glyphRun(kGlyphTilde, 2);
        glyphRun(kGlyphTilde, 8);
        glyphRun(kGlyphMediumShade, 2);
        ++d;
    } else {
        putGlyph(kGlyphTilde);
        glyphRun(kGlyphMediumShade, 2);
    }
    for (; d <= last; ++d) printOrdinaryBandCell();
    glyphRun(kGlyphMediumShade, holds_last_day ? 1 : 3);
}

// ---- Day cells -------------------------------------------------------------

// "%c%c%2d%c%c    " with the given first, second, fourth and fifth glyphs.
void printMarkedCell(unsigned char a, unsigned char b, int16_t day, unsigned char c,
                     unsigned char e) {
    cellChar(a);
    cellChar(b);
    conPrintf("%2d", day);
    cellChar(c);
    cellChar(e);
    spaces(4);
}

void printDayCell(const Page& p, int16_t day, int16_t marker) {
    const unsigned char bar = kGlyphVerticalLine;
    switch (marker) {
        case 1: printMarkedCell(bar, ' ', day, ' ', kGlyphDiamond); return;
        case 2: printMarkedCell(bar, ' ', day, ' ', kGlyphLeftRightArrow); return;
        case 3: printMarkedCell(bar, kGlyphUpTriangle, day, ' ', ' '); return;
        case kLongDayMarker:
            if (p.long_day) {
                // 15 characters: the cell begins where the row's indent would.
                putGlyph(bar);
                spaces(2);
                putGlyph(kGlyphDiamond);
                spaces(3);
                putGlyph(kGlyphDiamond);
                conPrintf("%2d", day);
                spaces(5);
                return;
            }
            break;
        case 5:
            putGlyph(bar);
            spaces(2);
            conPrintf("%2d ", day);
            putGlyph(kGlyphUpArrow);
            spaces(3);
            return;
        case 6:
            putGlyph(bar);
            conPutc(' ');
            putGlyph(kGlyphDiamond);
            conPrintf("%2d", day);
            spaces(5);
            return;
        case 9:
            putGlyph(bar);
            conPutc(' ');
            conPrintf("%2d", day);
            spaces(3);
            putGlyph(kGlyphDiamond);
            spaces(2);
            return;
        case 10: printMarkedCell(bar, kGlyphDiamond, day, ' ', ' '); return;
        case 13: printMarkedCell(kGlyphDiamond, ' ', day, ' ', ' '); return;
        case 26: printMarkedCell(bar, ' ', day, kGlyphDiamond, ' '); return;
        default: break;
    }
    putGlyph(bar);
    conPrintf("  %2d     ", day);
}

// ---- Label lines -----------------------------------------------------------

void printLabelCell(const Page& p, int16_t day, bool first_row) {
    int16_t weekday = columnOf(p, day);
    int16_t prev_length = (p.m == 0) ? 0 : month_length[p.m - 1];
    const char* label =
        dayLabel(p.am, p.month_no, day, weekday, month_count, prev_length, first_row);
    if (label != nullptr) {
        if (std::strcmp(label, kShavuotLabel) == 0) shavuot_weekday = -1;
        conPuts(label);
    } else if (weekday == kFriday && plain_chart == 0 && sunsetCellsShown(p.am)) {
        sunsetCell(p.m, day);
    } else {
        spaces(kLabelWidth);
    }
}

// The label line under the week row that starts with row_start.
void printLabelLine(const Page& p, int row_start) {
    bool first_row = row_start <= 1;
    bool long_row = isLongDayRow(p, row_start);
    conPutc('\n');
    if (long_row) putGlyph(kGlyphVerticalLine);
    spaces(kBibleGridIndent);
    if (first_row) {
        for (int c = 0; c < p.first_col; ++c) {
            if (c == 0) {
                conPuts(kGridMonthName[p.m]);
            } else {
                spaces(kChartCellWidth);
            }
        }
    }
    int first = first_row ? 1 : row_start;
    int last = row_start + kChartColumns - 1;
    if (last > p.length) last = p.length;
    for (int d = first; d <= last; ++d) {
        if (!(long_row && d == row_start)) putGlyph(kGlyphVerticalLine);
        printLabelCell(p, static_cast<int16_t>(d), first_row);
    }
    putGlyph(kGlyphVerticalLine);
}

// ---- The civil grid --------------------------------------------------------

void printCountLine(const Page& p, int row_start) {
    bool first_row = row_start <= 1;
    bool long_row = isLongDayRow(p, row_start);
    conPuts(long_row ? "\n    " : "\n   ");
    if (first_row) spaces(kChartCellWidth * p.first_col);
    int first = first_row ? 1 : row_start;
    int last = row_start + kChartColumns - 1;
    if (last > p.length) last = p.length;
    for (int d = first; d <= last; ++d) {
        if (!(long_row && d == row_start)) putGlyph(kGlyphVerticalLine);
        conPrintf("  %-3ld    ", daysSinceEquinox(p.jd, static_cast<int16_t>(d)));
    }
    putGlyph(kGlyphVerticalLine);
}

void printCivilGrid(const Page& p) {
    spaces(kCivilGridIndent + kChartCellWidth * p.first_col);
    int row_start = 1 - p.first_col;
    for (int16_t d = 1; d <= p.length; ++d) {
        storeSlotDate(p.jd + d, kChartSlot);
        const Time2& slot = time2[kChartSlot];
        if (p.long_day && d == kLongDayDay) {
            spaces(2);
        } else {
            putGlyph(kGlyphVerticalLine);
            conPutc(' ');
        }
        int16_t month = slot.month;
        conPrintf("%s ", (month >= 1 && month <= 12) ? civil_month_abbrev[month] : "???");
        int civil_day = (slot.day >= 0.0 && slot.day < 100.0) ? static_cast<int>(slot.day) : 0;
        conPrintf(civil_day < 10 ? " %d" : "%2d", civil_day);
        spaces(2);
        if (columnOf(p, d) != kSabbath && d != p.length) continue;
        putGlyph(kGlyphVerticalLine);
        printCountLine(p, row_start);
        if (d == p.length) break;
        row_start = d + 1;
        conPutc('\n');
        printCivilBand(p, row_start);
        conPutc('\n');
        spaces(kCivilGridIndent);
    }
}

// ---- Heading ---------------------------------------------------------------

char printableRating(char rating) { return (rating >= '!' && rating <= '~') ? rating : ' '; }

void printHeading(const Page& p) {
    const MonthRecord& rec = mnths[p.m];
    if (event_list_state > 0) cls();
    if (p.m == kMonthSevenIndex) printMonthSevenHeading(p.am);
    bool babylonian = (calculation_location_index == 7 || calculation_location_index == 8) &&
                      babylonian_names == 0;
    conPrintf("Month: %s, ", babylonian ? kBabylonianMonthName[p.m] : kHebrewMonthName[p.m]);
    storeSlotDate(p.jd + 1, kChartSlot);
    char label[24];
    formatYearLabel(time2[kChartSlot].year, label, sizeof label);
    conPuts(label);
    conPrintf(" %d A.M. ", static_cast<int>(p.am));
    printCycleLine(p.am, p.m);
    conPrintf("Q1: %1.3f %c", rec.q, printableRating(rec.rating));
    conPrintf(" Q2: %1.3f %c", rec.q_prev, printableRating(rec.rating_prev));
    conPrintf(" LG: %3.0fm W: %1.3f' AL: %2.1f AV: %2.1f", rec.lag * 60.0, rec.crescent_w, rec.al,
              rec.av);
    if (sunset_place_entered) {
        conPrintf("\nSunset times for longitude: %2.2f and latitude %2.2f", sunset_long,
                  sunset_lat);
    }
    conPrintf("\nNew Moon calculated for longitude: %2.2f and latitude %2.2f", rec.calc_long,
              rec.calc_lat);
    conPrintf("\nLocation of calculations: %s", rec.calc_place != nullptr ? rec.calc_place : "");
    conPuts("\n\n   ");
    for (int c = 0; c < kChartColumns; ++c) conPrintf("    %s   ", kBiblicalWeekdayName[c]);
    conPutc('\n');
}

// ---- The biblical grid -----------------------------------------------------

// The first week row's opening: the arrow under the evening on which the
// crescent was seen, then the blank columns before day 1.
void printFirstRowOpening(const Page& p) {
    if (p.first_col == 0) {
        conPutc(' ');
        putGlyph(kGlyphUpArrow);
        conPutc(' ');
    } else {
        spaces(kBandLeadWidth);
        for (int c = 0; c < p.first_col; ++c) {
            if (c == p.first_col - 1) {
                spaces(8);
                putGlyph(kGlyphUpArrow);
                conPutc(' ');
            } else {
                spaces(kChartCellWidth);
            }
        }
    }
    spaces(2);
}

void printBibleGrid(const Page& p) {
    int row_start = 1 - p.first_col;
    printBibleBand(p, row_start, true);
    conPutc('\n');
    printFirstRowOpening(p);
    for (int16_t d = 1; d <= p.length; ++d) {
        if (p.m == 0 && d == 9) captureShavuotWeekday(columnOf(p, d));  // 9 Aviv: 16 Aviv's weekday
        bool counted = omerStep(p.am, p.month_no, d, columnOf(p, d));
        if (counted) {
            printCountCell(d);
        } else {
            printDayCell(p, d, dayMarker(p.am, p.month_no, d, p.length));
        }
        bool week_ends = columnOf(p, d) == kSabbath;
        if (!week_ends && d != p.length) continue;
        putGlyph(kGlyphVerticalLine);
        printLabelLine(p, row_start);
        if (d == p.length) break;
        row_start = d + 1;
        conPutc('\n');
        printBibleBand(p, row_start, false);
        conPutc('\n');
        if (!isLongDayRow(p, row_start)) spaces(kBibleGridIndent);
    }
}

void printCivilHeading() {
    conPuts("\n\n   ");
    for (int c = 0; c < kChartColumns; ++c) {
        putGlyph(kGlyphVerticalLine);
        conPrintf("   %s   ", weekday_abbrev[c]);
    }
    putGlyph(kGlyphVerticalLine);
    conPutc('\n');
    putGlyph(kGlyphTilde);
    glyphRun(kGlyphMediumShade, 2);
    for (int c = 0; c < kChartColumns; ++c) printOrdinaryBandCell();
    glyphRun(kGlyphMediumShade, 3);
    conPutc('\n');
}

long truncToLong(double v) {
    constexpr double kLimit = 1.0e15;
    if (!std::isfinite(v) || v > kLimit || v < -kLimit) return 0;
    return static_cast<long>(v);
}

}  // namespace

int16_t dayMarker(int32_t am, int16_t month_no, int16_t day, int16_t length) {
    int16_t marker = 0;
    for (const MarkerRow& row : kMarkerRows) {
        if (markerRowMatches(row, am, month_no, day, length)) marker = row.marker;
    }
    return marker;
}

long daysSinceEquinox(double jd, int16_t day) {
    long count = truncToLong(jd + day + 1 - equinox_day);
    if (count <= 0) {
        // Before this year's equinox: counted from the previous one, which
        // may lie 366 days back; the year's own length does not apply here.
        return truncToLong(jd + day + 1 - prev_equinox_day);
    }
    long year_days = static_cast<long>(next_equinox_day) - static_cast<long>(equinox_day);
    if (count > year_days) count -= year_days;  // from the next equinox on
    return count;
}

void formatYearLabel(int32_t civil_year, char* buffer, int capacity) {
    char text[24];
    long year = civil_year;
    if (year < 0) {
        std::snprintf(text, sizeof text, "%ld BC", -year);
    } else {
        std::snprintf(text, sizeof text, "AD %ld", year);
    }
    std::snprintf(buffer, static_cast<size_t>(capacity), "%-*s", kYearLabelWidth, text);
}

void drawMonthPage(int16_t m) {
    if (m < 0 || m >= kMonthIndexCount) return;
    Page p{};
    p.m = m;
    p.month_no = static_cast<int16_t>(m + 1);
    p.length = month_length[m];
    if (p.length < 1 || p.length > 31) return;  // a month the reckoning never assembled
    p.am = year_am;
    p.jd = mnths[m].jd;
    storeSlotDate(p.jd + 1, kChartSlot);
    int32_t w = time2[kChartSlot].weekday % kChartColumns;
    p.first_col = static_cast<int16_t>(w < 0 ? w + kChartColumns : w);
    p.long_day = p.am == kLongDayYear && m == kLongDayMonthIndex &&
                 p.length == kLongDayMonthLength && columnOf(p, kLongDayDay) == 0;

    printHeading(p);
    printBibleGrid(p);
    printCivilHeading();
    printCivilGrid(p);
    conPutc('\n');
    if (p.month_no == 3) shavuot_weekday_band = -1;  // its Shavuot is drawn
}

void resetMonthPage() { babylonian_names = 1; }
