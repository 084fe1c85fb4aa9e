// One call that puts every piece of process-wide state back to its start
// value; each module contributes its own reset. The console is not reset
// here, so that a test harness installed before the call stays in place.
#include "shell/reset_state.h"

#include "chart/festivals.h"
#include "history/places.h"
#include "chart/month_page.h"
#include "chart/sunset_cell.h"
#include "reckoning/state.h"
#include "shell/year_loop.h"
#include "sky/compute.h"
#include "sky/process_sky.h"

void resetState() {
    sky = Sky();
    resetLocations();
    resetCalendarState();
    resetFestivals();
    resetMonthPage();
    resetSunsetCell();
    resetYearLoop();
}
