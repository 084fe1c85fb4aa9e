// Start-up defaults and the year loop: the year entry, the three equinoxes,
// and the walk evening by evening from 17 days before the spring equinox
// until fourteen months in a row have been found.
#include "shell/year_loop.h"

#include <cstdio>

#include "history/places.h"
#include "platform/console.h"
#include "reckoning/equinox.h"
#include "reckoning/evening.h"
#include "reckoning/months.h"
#include "reckoning/slot_compute.h"
#include "reckoning/state.h"
#include "reckoning/visibility.h"
#include "shell/main_menu.h"
#include "shell/year_entry.h"
#include "shell/year_entry.h"
#include "time/delta_t.h"
#include "sky/compute.h"
#include "sky/process_sky.h"

int16_t first_run_flag = -1;

namespace {

// The evenings examined per month sought.
constexpr int16_t kEveningWindow = 32;
// The search for month I begins this many days before the equinox.
constexpr double kDaysBeforeEquinox = 17.0;
// The next evening examined lies 28 days after an accepted one, 27 after a
// rejected month I (origin + 27, then i = 1 or i = 0).
constexpr double kDaysToNextSearch = 27.0;
// Month I is rejected at most about once a year; a candidate rejected this
// many times in a row (a full year of lunations) means no month I exists
// for the equinox day in hand, and the year cannot be reckoned.
constexpr int kMaxMonthOneRejections = 13;
constexpr int16_t kFirstHistoricalIndex = 3;
constexpr int16_t kLastHistoricalIndex = 8;
constexpr int16_t kJerusalem = 1;
// first_run_flag of a year whose date a batch job has put into slot 0.
constexpr int16_t kDateOfSlot = 1;

// The civil year entered for the year being reckoned (for the message of a
// year that cannot be reckoned).
int32_t reckoned_year = 0;

// The spring equinox searched back from 31 May lies some 50 to 90 days
// before it for every year the solar theory reaches; far outside that (in
// the far future the Sun's computed place drifts without bound) the search
// ends on an equinox of another year, and the year cannot be reckoned.
constexpr double kMaxDaysFromEquinoxToReference = 183.0;

// The reason of the last failed reckoning, for the messages.
char failure_text[128] = "";

void applyCalculationLocation() {
    chooseCalculationLocation(sky.time2[0].year, month_counter);
    const int16_t index = calculation_location_index;
    setCalculationLocation(index >= kFirstHistoricalIndex && index <= kLastHistoricalIndex ? index : kJerusalem);
}

}  // namespace

void startUp() {
    month_counter = 1;
    number_of_months = 12;
    sunset_long = -1.0;
    sunset_lat = -1.0;
    sunset_place_entered = false;
    setCalculationLocation(kJerusalem);
    first_run_flag = -1;
    calculation_location_index = kJerusalem;
}

YearOutcome reckonYear() {
    month_counter = 1;
    number_of_months = 12;
    sky.trace.on = false;
    // Delta T warns about a date before 2489 B.C. once per year reckoned.
    sky.delta_t_warning_given = false;

    ++sky.sun_computations;
    sky.tn = 0;
    if (first_run_flag == kDateOfSlot) {
        computeForSlot(sky, observer, kBodySun, 0, kDateFromSlot);
    } else {
        const int32_t year = enterYear(first_run_flag);
        computeForSlot(sky, observer, kBodySun, 0, typedYearDate(year));
    }
    first_run_flag = 0;
    reckoned_year = sky.time2[0].year;

    const double reference_jd = sky.time2[0].jd;
    setUpYearEquinoxes();
    const double days_after_equinox = reference_jd - equinox_jd;
    if (!(days_after_equinox > 0.0 && days_after_equinox < kMaxDaysFromEquinoxToReference)) {
        std::snprintf(failure_text, sizeof failure_text,
                      "the spring equinox found lies %.0f days from 31 May, outside the year", days_after_equinox);
        return YearOutcome::NoMonthFound;
    }
    const Time2& eq = sky.time2[2];
    conPrintf("\n              Spring Tequfah (Equinox): %d/%2.0f/%ld  %dh:%dm (Julian/Gregorian)\n", eq.month,
              eq.day, long{eq.year}, eq.ut_h, eq.ut_m);

    double origin = equinox_jd - kDaysBeforeEquinox;
    int16_t i = 0;
    int month_one_rejections = 0;
    while (i < kEveningWindow) {
        applyCalculationLocation();
        if (examineEvening(origin + i) == EveningOutcome::ReadyForAssessment) {
            const int16_t sought = month_counter;
            bool complete = false;
            bool recorded = false;
            if (judgeEvening(sought)) {
                complete = recordMonth();
                recorded = complete || month_counter != sought;
            }
            if (new_year_request == 1) {
                new_year_request = 0;
                return YearOutcome::Restart;
            }
            if (event_list_state == 1) return YearOutcome::Restart;
            if (complete) {
                // Far in the future Delta T's parabola moves the computed
                // equinox by months, and month I can fall in the civil year
                // before the one entered: that is not the year asked for.
                if (mnths[0].year != reckoned_year) {
                    std::snprintf(failure_text, sizeof failure_text,
                                  "its month I would begin in the civil year %ld", long{mnths[0].year});
                    return YearOutcome::NoMonthFound;
                }
                return YearOutcome::Complete;
            }
            if (recorded) {
                if (month_counter == 2 && !applyMonthOneRule()) {
                    // Not month I: its day 15 lies before the equinox day.
                    month_counter = 1;
                    number_of_months = 12;
                    mnths[0].q_prev = 0.0;
                    mnths[0].rating_prev = 0;
                    mnths[0].rating = 0;
                    if (++month_one_rejections >= kMaxMonthOneRejections) {
                        std::snprintf(failure_text, sizeof failure_text,
                                      "no lunation satisfies the rule for month I");
                        return YearOutcome::NoMonthFound;
                    }
                    origin = mnths[0].jd + kDaysToNextSearch;
                    i = 0;
                    continue;
                }
                origin = mnths[month_counter - 2].jd + kDaysToNextSearch;
                i = 0;
            }
        }
        ++i;
    }
    std::snprintf(failure_text, sizeof failure_text, "no new crescent was found for month %d",
                  static_cast<int>(month_counter));
    return YearOutcome::NoMonthFound;
}

const char* yearFailureText() { return failure_text; }

void runYearLoop() {
    for (;;) {
        const YearOutcome outcome = reckonYear();
        if (outcome == YearOutcome::Complete) {
            runMainMenu();
            if (new_year_request == 1) new_year_request = 0;
        } else if (outcome == YearOutcome::NoMonthFound) {
            if (reckoned_year < 0) {
                conErrorf("The year %ld B.C. cannot be reckoned: %s.\n", -long{reckoned_year}, failure_text);
            } else {
                conErrorf("The year A.D. %ld cannot be reckoned: %s.\n", long{reckoned_year}, failure_text);
            }
            programEnd(1);
        }
    }
}

void resetYearLoop() {
    first_run_flag = -1;
    reckoned_year = 0;
    failure_text[0] = '\0';
}
