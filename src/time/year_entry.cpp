// The year entry: which civil date a computation is for (typed year, the
// historical-event list, or the current slot's date), the program's year
// range, and the Julian date and weekday of that date.
#include "time/year_entry.h"

#include "chart/festivals.h"
#include "chart/locations.h"
#include "chart/month_page.h"
#include "platform/console.h"
#include "reckoning/state.h"
#include "shell/legend.h"
#include "time/calendar.h"
#include "time/time_slots.h"

namespace {

constexpr int32_t kDefaultYear = 34;          // A.D. 34, the first year shown
constexpr int32_t kStartYearValue = 1996;     // cur_year before any entry
constexpr int16_t kTypedMonth = 6;            // a typed year means day 0 of June,
constexpr double kTypedDay = 0.0;             // that is 31 May
constexpr int16_t kListShowRequest = 1;       // event_list_state: show the list
constexpr int16_t kEntryReturnToNormal = 20;  // the entry that ends an event run
constexpr int16_t kFirstEntryState = 300;     // event_list_state after entry 1
constexpr int16_t kPersianLocation = 8;       // Shushan
constexpr int32_t kPersianFirstMonthAdjust = 15;

constexpr PresetEntry keep(int16_t n) { return {n, true, 0, 0}; }

void printYearPrompt() {
    conPuts("\n      Dates approaching the Flood Year (2484 B.C.) are likely to give");
    conPuts("\n      uncertain results. Dates of the Exodus (1632 B.C.) and after are");
    conPuts("\n      perfectly accurate.  Please enter a negative sign for B.C. years.");
    conPuts("\n");
    conPuts("\n                        Enter Year (-4140 to 3000): ");
}

// Shows the event list until a number is typed; returns the entry to use.
int16_t chooseListEntry() {
    int16_t choice = 0;
    do {
        readLegendSection('0', '9');
    } while (!readInt16(&choice));
    if (choice < 1 || choice > kPresetCount) return 1;
    shavuot_counting = 0;
    return choice;
}

// The range rule: both ends lead to the first year of the range.
void applyRangeRule() {
    if (cur_year > kLastYear || cur_year < kFirstYear) {
        conPuts("Year out of range.\n");
        conPuts("You realize that the celestial mechanical theory is only good for -3000 to 3000?\n");
        conPuts("And likekly no good for dates near the flood anyway.");
        conPuts("The max B.C. date is 2489, so this value will be assumed.\n");
        cur_year = kFirstYear;
    }
}

}  // namespace

const PresetEntry preset_list[kPresetCount] = {
    {1, false, -1632, 0},  {2, false, -1632, 1},  {3, false, -1632, 2},
    {4, false, -1631, 0},  {5, false, -1631, 1},  {6, false, -1631, 1},
    {7, false, -1593, 0},  {8, false, -1593, 4},  {9, false, -1593, 10},
    {10, false, -1592, 0}, {11, false, -1592, 2}, {12, false, -1592, 3},
    {13, false, -1586, 6}, {14, false, -1019, 1}, {15, false, -593, 3},
    {16, false, -592, 5},  {17, false, -591, 4},  {18, false, -589, 9},
    {19, false, -588, 9},  {20, false, 34, -1},   {21, false, -2, 6},
    {22, false, 34, 0},    {23, false, 57, 0},    {24, false, -587, 4},
    {25, false, -587, 3},  {26, false, -587, 0},  {27, false, -587, 0},
    {28, false, -587, 9},  {29, false, -587, 11}, {30, false, -574, 6},
    {31, false, -571, 0},  {32, false, -562, 11}, {33, false, -520, 5},
    {34, false, -520, 5},  {35, false, -520, 6},  {36, false, -520, 8},
    {37, false, -520, 10}, {38, false, -518, 8},  {39, false, -516, 11},
    {40, false, -515, 0},  {41, false, -474, 11}, {42, false, -446, 8},
    {43, false, -445, 0},  {44, false, -445, 4},  {45, false, -445, 5},
    {46, false, -445, 6},  keep(47),              keep(48),
    keep(49),              {50, false, -397, 0},  keep(51),
    {52, false, -397, 4},  {53, false, -397, 8},  {54, false, -396, 0},
    {55, false, 70, 4},
};

int32_t cur_year = kStartYearValue;

void applyPresetEntry(int16_t n) {
    if (n < 1 || n > kPresetCount) n = 1;
    const PresetEntry& entry = preset_list[n - 1];
    event_list_state = n;
    if (!entry.keeps_year) {
        cur_year = entry.year;
        event_month = entry.event_month;
    }
    switch (n) {
        case 1:
            event_list_state = kFirstEntryState;
            break;
        case kEntryReturnToNormal:
            event_list_state = -1;
            shavuot_counting = 1;
            cls();
            break;
        case 41:
        case 42:
            calculation_location_index = kPersianLocation;
            break;
        case 43:
            calculation_location_index = kPersianLocation;
            first_month_adjust = kPersianFirstMonthAdjust;
            babylonian_names = 0;
            plain_chart = 1;
            break;
        default:
            break;
    }
}

double enterYear() {
    // A date taken from the slot is used as it stands: the range rule and
    // the question for another year apply only to a typed or listed year.
    bool chosen = true;
    for (;;) {
        if ((date_src == 0 || date_src == -1) && event_list_state != kListShowRequest) {
            printYearPrompt();
            if (date_src == -1) {
                cur_year = kDefaultYear;
                date_src = 0;
                calculation_location_index = 1;
            } else {
                // A non-number asks again, as at the menu (its line is
                // discarded; the end of input ends the program).
                while (!readInt32(&cur_year)) {
                    cls();
                    printYearPrompt();
                }
            }
            cls();
        } else {
            cur_year = time2[tn].year;
            if (event_list_state == kListShowRequest) {
                applyPresetEntry(chooseListEntry());
            } else {
                chosen = false;
            }
        }
        if (chosen) applyRangeRule();
        if (cur_year != 0) break;
        conPuts("There is no year 0.\n");
        if (!chosen) {
            // Nothing to ask: a slot that holds no date gives Julian date 0.
            time2[tn].weekday = weekdayOfJulian(0.0);
            return 0.0;
        }
        // A typed year 0 asks for the year again (the list has no year 0).
    }

    int16_t month = kTypedMonth;
    double day = kTypedDay;
    if (date_src != 0) {
        month = time2[tn].month;
        day = time2[tn].day;
    }
    if (store_code == 1) {
        store_code = 0;
        time2[tn].year = cur_year;
        time2[tn].month = month;
        time2[tn].day = day;
    }
    double jd = calendarToJulian(cur_year, month, day);
    time2[tn].jd = jd;
    time2[tn].weekday = weekdayOfJulian(jd);
    return jd;
}

void resetYearEntry() { cur_year = kStartYearValue; }
