// Start-up defaults and the year loop: the year entry, the three equinoxes,
// and the walk evening by evening from 17 days before the spring equinox
// until fourteen months in a row have been found.
#include "shell/year_loop.h"

#include "chart/locations.h"
#include "platform/console.h"
#include "reckoning/equinox.h"
#include "reckoning/evening.h"
#include "reckoning/months.h"
#include "reckoning/slot_compute.h"
#include "reckoning/state.h"
#include "reckoning/visibility.h"
#include "shell/main_menu.h"
#include "time/delta_t.h"
#include "time/time_slots.h"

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

// The civil year entered for the year being reckoned (for the message of a
// year that cannot be reckoned).
int32_t reckoned_year = 0;

void applyCalculationLocation() {
    chooseCalculationLocation(time2[0].year, month_counter);
    const int16_t index = calculation_location_index;
    setCalculationLocation(index >= kFirstHistoricalIndex && index <= kLastHistoricalIndex ? index : kJerusalem);
}

}  // namespace

void startUp() {
    month_counter = 1;
    number_of_months = 12;
    sunset_long = -1.0;
    sunset_lat = -1.0;
    setCalculationLocation(kJerusalem);
    first_run_flag = -1;
    calculation_location_index = kJerusalem;
}

YearOutcome reckonYear() {
    month_counter = 1;
    number_of_months = 12;
    printing = 0;
    // Delta T warns about a date before 2489 B.C. once per year reckoned.
    delta_t_warning_given = false;

    ++reckoning_sun_computations;
    computeForSlot(kBodySun, 0, first_run_flag);
    first_run_flag = 0;
    reckoned_year = time2[0].year;

    setUpYearEquinoxes();
    const Time2& eq = time2[2];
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
            if (complete) return YearOutcome::Complete;
            if (recorded) {
                if (month_counter == 2 && !applyMonthOneRule()) {
                    // Not month I: its day 15 lies before the equinox day.
                    month_counter = 1;
                    number_of_months = 12;
                    mnths[0].q_prev = 0.0;
                    mnths[0].rating_prev = 0;
                    mnths[0].rating = 0;
                    if (++month_one_rejections >= kMaxMonthOneRejections) return YearOutcome::NoMonthFound;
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
    return YearOutcome::NoMonthFound;
}

void runYearLoop() {
    for (;;) {
        const YearOutcome outcome = reckonYear();
        if (outcome == YearOutcome::Complete) {
            runMainMenu();
            if (new_year_request == 1) new_year_request = 0;
        } else if (outcome == YearOutcome::NoMonthFound) {
            if (reckoned_year < 0) {
                conErrorf("The year %ld B.C. cannot be reckoned: no new crescent was found for month %d.\n",
                          -long{reckoned_year}, month_counter);
            } else {
                conErrorf("The year A.D. %ld cannot be reckoned: no new crescent was found for month %d.\n",
                          long{reckoned_year}, month_counter);
            }
            programEnd(1);
        }
    }
}

void resetYearLoop() {
    first_run_flag = -1;
    reckoned_year = 0;
    resetSlotCompute();
}
