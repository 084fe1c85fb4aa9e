// One call that puts every piece of process-wide state back to its start
// value; each module contributes its own reset. The console is not reset
// here, so that a test harness installed before the call stays in place.
#include "shell/reset_state.h"

#include "chart/festivals.h"
#include "chart/locations.h"
#include "chart/month_page.h"
#include "chart/sunset_cell.h"
#include "ephemeris/lunar/apparent_moon.h"
#include "ephemeris/lunar/lunar_theory.h"
#include "ephemeris/solar/apparent_sun.h"
#include "ephemeris/solar/earth_orbit.h"
#include "ephemeris/solar/nutation.h"
#include "ephemeris/solar/precession.h"
#include "reckoning/state.h"
#include "shell/year_loop.h"
#include "time/delta_t.h"
#include "time/time_slots.h"
#include "time/year_entry.h"

void resetState() {
    resetTimeSlots();
    resetYearEntry();
    resetDeltaT();
    resetEarthOrbit();
    resetPrecession();
    resetNutation();
    resetApparentSun();
    resetLunarTheory();
    resetApparentMoon();
    resetLocations();
    resetCalendarState();
    resetFestivals();
    resetMonthPage();
    resetSunsetCell();
    resetYearLoop();
}
