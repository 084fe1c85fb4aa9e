// Start-up defaults and the year loop: the year entry, the three equinoxes,
// and the walk evening by evening from 17 days before the spring equinox
// until fourteen months in a row have been found.
#include "shell/year_loop.h"

#include <cstdio>
#include <string>

#include "chart/chart_style.h"
#include "history/places.h"
#include "platform/console.h"
#include "reckoning/equinox.h"
#include "reckoning/crescent_evening.h"
#include "reckoning/evening.h"
#include "reckoning/months.h"
#include "reckoning/slot_compute.h"
#include "reckoning/names.h"
#include "reckoning/visibility.h"
#include "shell/main_menu.h"
#include "shell/year_entry.h"
#include "time/delta_t.h"
#include "sky/compute.h"
#include "shell/program.h"

namespace {

// The evenings examined per month sought.
constexpr int16_t kEveningWindow = 32;
// The search for month I begins this many days before the equinox.
constexpr double kDaysBeforeEquinox = 17.0;
// The next evening examined lies 28 days after an accepted one, 27 after a
// rejected month I (origin + 27, then i = 1 or i = 0).
constexpr double kDaysToNextSearch = 27.0;
// After a month found, evening origin + 3 ends its day 30.
constexpr int16_t kThirtyDayEvening = 3;
// Month I is rejected at most about once a year; a candidate rejected this
// many times in a row (a full year of lunations) means no month I exists
// for the equinox day in hand, and the year cannot be reckoned.
constexpr int kMaxMonthOneRejections = 13;
constexpr int16_t kFirstHistoricalIndex = 3;
constexpr int16_t kLastHistoricalIndex = 8;
constexpr int16_t kJerusalem = 1;
// first_run_flag of a year whose date a batch job has put into slot 0.
constexpr int16_t kDateOfSlot = 1;

// The spring equinox searched back from 31 May lies some 50 to 90 days
// before it for every year the solar theory reaches; far outside that (in
// the far future the Sun's computed place drifts without bound) the search
// ends on an equinox of another year, and the year cannot be reckoned.
constexpr double kMaxDaysFromEquinoxToReference = 183.0;

// The reason of a failed reckoning that names a number of days, for the
// messages.
void setFailure(Session& s, const char* fmt, double value) {
    char text[160];
    std::snprintf(text, sizeof text, fmt, value);
    s.failure_text = text;
}

void applyCalculationLocation(Program& p) {
    Session& s = p.session;
    chooseCalculationLocation(p.sky.time2[0].year, p.year.month_counter, s.calculation_location_override,
                              &s.calculation_location_index);
    const int16_t index = s.calculation_location_index;
    setCalculationLocation(s.observer,
                           index >= kFirstHistoricalIndex && index <= kLastHistoricalIndex ? index : kJerusalem);
}

}  // namespace

void startUp(Program& p) {
    p.year.month_counter = 1;
    p.year.number_of_months = 12;
    p.session.place.sunset_long = -1.0;
    p.session.place.sunset_lat = -1.0;
    p.session.place.sunset_place_entered = false;
    setCalculationLocation(p.session.observer, kJerusalem);
    p.session.first_run_flag = -1;
    p.session.calculation_location_index = kJerusalem;
}

YearOutcome reckonYear(Program& p) {
    Reckoner r = reckonerOf(p);
    p.year.month_counter = 1;
    p.year.number_of_months = 12;
    p.sky.trace.on = false;
    // Delta T warns about a date before 2489 B.C. once per year reckoned.
    p.sky.delta_t_warning_given = false;

    ++p.sky.sun_computations;
    p.sky.tn = 0;
    if (p.session.first_run_flag == kDateOfSlot) {
        computeForSlot(p.sky, p.session.observer, kBodySun, 0, kDateFromSlot);
    } else {
        const int32_t year = enterYear(p, p.session.first_run_flag);
        computeForSlot(p.sky, p.session.observer, kBodySun, 0, typedYearDate(year));
    }
    p.session.first_run_flag = 0;
    p.session.reckoned_year = p.sky.time2[0].year;

    const double reference_jd = p.sky.time2[0].jd;
    setUpYearEquinoxes(r);
    const double days_after_equinox = reference_jd - p.year.equinox_jd;
    if (!(days_after_equinox > 0.0 && days_after_equinox < kMaxDaysFromEquinoxToReference)) {
        setFailure(p.session, "the spring equinox found lies %.0f days from 31 May, outside the year", days_after_equinox);
        return YearOutcome::NoMonthFound;
    }
    const Time2& eq = p.sky.time2[2];
    conPrintf("\n              Spring Tequfah (Equinox): %d/%2.0f/%ld  %dh:%dm (Julian/Gregorian)\n", eq.month,
              eq.day, long{eq.year}, eq.ut_h, eq.ut_m);

    double origin = p.year.equinox_jd - kDaysBeforeEquinox;
    int16_t i = 0;
    int month_one_rejections = 0;
    // Whether the search follows a month already found (origin is its
    // evening + 27 days): the evening origin + 3 then ends its day 30.
    bool after_month = false;
    while (i < kEveningWindow) {
        applyCalculationLocation(p);
        const int16_t sought = p.year.month_counter;
        const bool full_month = after_month && i == kThirtyDayEvening && sought >= 1 && sought <= kMonthRecords;
        MonthRecord kept{};
        if (full_month) kept = p.year.mnths[sought - 1];
        const EveningOutcome outcome = examineEvening(r, origin + i);
        if (full_month) {
            // The evening before is the last rejected one of the month.
            p.year.mnths[sought - 1].q_prev = kept.q_prev;
            p.year.mnths[sought - 1].rating_prev = kept.rating_prev;
        }
        if (outcome == EveningOutcome::ReadyForAssessment || full_month) {
            bool complete = false;
            bool recorded = false;
            if (judgeEveningBy(r, p.session.criterion, sought, full_month)) {
                complete = recordMonth(r);
                recorded = complete || p.year.month_counter != sought;
            }
            if (p.session.new_year_request == 1) {
                p.session.new_year_request = 0;
                return YearOutcome::Restart;
            }
            if (p.session.event_list_state == 1) return YearOutcome::Restart;
            if (complete) {
                // Far in the future Delta T's parabola moves the computed
                // equinox by months, and month I can fall in the civil year
                // before the one entered: that is not the year asked for.
                if (p.year.mnths[0].year != p.session.reckoned_year) {
                    p.session.failure_text =
                        "its month I would begin in the civil year " + std::to_string(p.year.mnths[0].year);
                    return YearOutcome::NoMonthFound;
                }
                return YearOutcome::Complete;
            }
            if (recorded) {
                if (p.year.month_counter == 2 && !applyMonthOneRule(r)) {
                    // Not month I: its day 15 lies before the equinox day.
                    p.year.month_counter = 1;
                    p.year.number_of_months = 12;
                    p.year.mnths[0].q_prev = 0.0;
                    p.year.mnths[0].rating_prev = 0;
                    p.year.mnths[0].rating = 0;
                    if (++month_one_rejections >= kMaxMonthOneRejections) {
                        p.session.failure_text = "no lunation satisfies the rule for month I";
                        return YearOutcome::NoMonthFound;
                    }
                    origin = p.year.mnths[0].jd + kDaysToNextSearch;
                    after_month = true;
                    i = 0;
                    continue;
                }
                origin = p.year.mnths[p.year.month_counter - 2].jd + kDaysToNextSearch;
                after_month = true;
                i = 0;
            }
        }
        ++i;
    }
    p.session.failure_text = "no new crescent was found for month " + std::to_string(p.year.month_counter);
    return YearOutcome::NoMonthFound;
}

const char* yearFailureText(const Program& p) { return p.session.failure_text.c_str(); }

namespace {

// Every year after the first is reckoned as right after start-up: nothing
// of the years reckoned before (slots, clock times, month records, the
// chart's counters, the observer of the last month) enters it. The session
// keeps the user's choices and the year last shown (entries 47-49 and 51 of
// the list compute the year after it).
void startAnotherYear(Program& p) {
    p.session.year_last_shown = p.sky.time2[0].year;
    p.year = ReckonedYear{};
    p.sky = Sky{};
    startChartCounters(p.session.chart);
    setCalculationLocation(p.session.observer, p.session.calculation_location_override != 0
                                                   ? p.session.calculation_location_override
                                                   : kJerusalem);
}

}  // namespace

void runYearLoop(Program& p) {
    for (bool first = true;; first = false) {
        if (!first) startAnotherYear(p);
        const YearOutcome outcome = reckonYear(p);
        if (outcome == YearOutcome::Complete) {
            runMainMenu(p);
            if (p.session.new_year_request == 1) p.session.new_year_request = 0;
        } else if (outcome == YearOutcome::NoMonthFound) {
            if (p.session.reckoned_year < 0) {
                conErrorf("The year %ld B.C. cannot be reckoned: %s.\n", -long{p.session.reckoned_year}, p.session.failure_text.c_str());
            } else {
                conErrorf("The year A.D. %ld cannot be reckoned: %s.\n", long{p.session.reckoned_year}, p.session.failure_text.c_str());
            }
            programEnd(1);
        }
    }
}
