// The ten time slots, the store protocol that fills them and the
// computation entry through which every astronomical value is computed.
#include "time/time_slots.h"

#include "ephemeris/lunar/apparent_moon.h"
#include "ephemeris/solar/apparent_sun.h"
#include "ephemeris/solar/earth_orbit.h"
#include "platform/console.h"
#include "time/calendar.h"
#include "time/delta_t.h"
#include "time/year_entry.h"

Time2 time2[kTimeSlotCount];
int16_t& store_code = time2[0].store_code;

int16_t tn = 0;
int16_t body = 0;
int16_t date_src = 0;
double jd_entry = 0.0;
double jd_ut = 0.0;
double jd_tdt = 0.0;
int16_t tod_h = 0;
int16_t tod_m = 0;
double tod_s = 0.0;
int16_t printing = 0;

namespace {

constexpr double kSecondsPerDay = 86400.0;

// The slot-index failure: two messages, the pause, and the end (status 0).
[[noreturn]] void slotIndexFailure(int16_t index) {
    conPuts("\ntime2 structure index out of bounds\n");
    conPrintf("\n tn1, tn = %d\n", index);
    pauseConsole();
    programEnd(0);
}

}  // namespace

int16_t storeSlotDate(double jd, int16_t slot) {
    if (slot < 0 || slot >= kTimeSlotCount) slotIndexFailure(slot);
    store_code = 4;
    tn = slot;
    time2[tn].jd = jd;
    julianToCalendar(jd);
    return 0;
}

double timeOfDayFraction() {
    if (date_src != 0) {
        tod_h = time2[tn].ut_h;
        tod_m = time2[tn].ut_m;
        tod_s = time2[tn].ut_s;
    }
    if (store_code == 1) {
        time2[tn].ut_h = tod_h;
        time2[tn].ut_m = tod_m;
        time2[tn].ut_s = tod_s;
        store_code = 0;
    }
    return (tod_h * 3600.0 + tod_m * 60.0 + tod_s) / kSecondsPerDay;
}

void computeForSlot(int16_t which_body, int16_t slot, int16_t dateSource) {
    // Every routine below writes into slot tn; an index outside the table
    // ends the program as storeSlotDate does instead of writing past it.
    if (slot < 0 || slot >= kTimeSlotCount) slotIndexFailure(slot);
    tn = slot;
    body = which_body;
    date_src = dateSource;
    store_code = 1;
    jd_entry = enterYear();
    store_code = 1;
    jd_entry = jd_entry + timeOfDayFraction();
    time2[tn].jd = jd_entry;
    convertTimeScales();
    keplerPosition(jd_tdt, &earth_orbit, earth_helio, earth_polar);
    if (body == kBodySun) {
        apparentSun();
    } else if (body == kBodyMoon) {
        apparentMoon();
    }
}

void resetTimeSlots() {
    for (Time2& slot : time2) slot = Time2{};
    tn = 0;
    body = 0;
    date_src = 0;
    jd_entry = 0.0;
    jd_ut = 0.0;
    jd_tdt = 0.0;
    tod_h = 0;
    tod_m = 0;
    tod_s = 0.0;
    printing = 0;
}
