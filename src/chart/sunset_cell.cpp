// Local sunset on the day VI of modern years, at the user's own place, on
// a 12-hour clock with U.S. daylight saving time when chosen.
#include "chart/sunset_cell.h"

#include <cmath>

#include "chart/locations.h"
#include "platform/console.h"
#include "reckoning/state.h"
#include "time/time_slots.h"

namespace {

constexpr double kHoursPerDay = 24.0;
constexpr int16_t kUserPlaceIndex = 2;    // setCalculationLocation: caller's place
constexpr int16_t kJerusalemIndex = 1;
constexpr int16_t kSunSlot = 0;
constexpr int16_t kDateFromSlot = 1;      // computeForSlot: date from the slot
constexpr int kNoonHour = 12;
constexpr int kRoundUpAboveSeconds = 30;

void printBlankCell() {
    for (int i = 0; i < kSunsetCellWidth; ++i) conPutc(' ');
}

}  // namespace

int sunsetClock(int16_t sset_h, int16_t sset_m, double sset_s, double zone,
                int16_t civil_month, double civil_day, int16_t dst_on, SunsetClock* out) {
    *out = SunsetClock{0, 0, false, false};
    double t = sset_h + sset_m / 60.0 + sset_s / 3600.0 + zone;
    if (!std::isfinite(t)) return 0;
    // Into 0..24 h; the same as one step of 24 h either way for any real
    // zone, and safe for a zone of any size before the integer conversion.
    t = std::fmod(t, kHoursPerDay);
    if (t < 0.0) t += kHoursPerDay;
    if (t >= kHoursPerDay) t = 0.0;  // fmod of a tiny negative value rounds up to 24
    int h = static_cast<int>(t);
    double minutes = (t - h) * 60.0;
    int m = static_cast<int>(minutes);
    int s = static_cast<int>((minutes - m) * 60.0);
    // Sunset is an afternoon event; a zone that puts it before noon keeps its
    // morning hour rather than showing a negative one.
    if (h >= kNoonHour) h -= kNoonHour;
    if (s > kRoundUpAboveSeconds) {
        ++m;
        if (m == 60) {
            m = 0;
            ++h;
        }
    }
    out->daylight_saving = dst_on == 1 && inUsDaylightSavingSeason(civil_month, civil_day);
    if (out->daylight_saving) ++h;
    out->hour = static_cast<int16_t>(h);
    out->minute = static_cast<int16_t>(m);
    out->valid = true;
    return 0;
}

void printSunsetClock(const SunsetClock& clock) {
    if (!clock.valid) {
        printBlankCell();
        return;
    }
    conPrintf(clock.daylight_saving ? "%2d:%02d DST" : "%2d:%02d ST ", clock.hour, clock.minute);
}

bool inUsDaylightSavingSeason(int16_t month, double day) {
    if (month == 3) return day >= 13.0;
    if (month == 11) return day <= 6.0;
    return month >= 4 && month <= 10;
}

SunsetZoneRule sunset_zone_rule = nullptr;

void resetSunsetCell() { sunset_zone_rule = nullptr; }

bool computeUserSunset(double jd, UserSunset* out) {
    setCalculationLocation(kUserPlaceIndex, sunset_long, sunset_lat);
    storeSlotDate(jd, kSunSlot);
    // The rise-and-set step records no set time on a day when the Sun stays
    // above or below the horizon; the slot would then show an older set time
    // of another place or date. A mark in the seconds tells that case apart.
    Time2& slot = time2[kSunSlot];
    const int16_t earlier_h = slot.sset_h;
    const int16_t earlier_m = slot.sset_m;
    const double earlier_s = slot.sset_s;
    slot.sset_s = std::nan("");
    computeForSlot(kBodySun, kSunSlot, kDateFromSlot);
    if (std::isnan(slot.sset_s)) {
        slot.sset_h = earlier_h;
        slot.sset_m = earlier_m;
        slot.sset_s = earlier_s;
        return false;
    }
    out->ut_hours = sexagesimal(slot.sset_h, slot.sset_m, slot.sset_s);
    out->jd_ut = std::floor(slot.jd - 0.5) + 0.5 + out->ut_hours / kHoursPerDay;
    out->year = slot.year;
    out->month = slot.month;
    out->day = slot.day;
    return true;
}

bool zoneRuleOffsetAt(const UserSunset& sunset, double* offset_hours, bool* daylight_saving) {
    if (sunset_zone_rule == nullptr) return false;
    if (!sunset_zone_rule(sunset.jd_ut, offset_hours, daylight_saving)) return false;
    if (sunset.ut_hours + *offset_hours < kNoonHour) {
        return sunset_zone_rule(sunset.jd_ut + 1.0, offset_hours, daylight_saving);
    }
    return true;
}

void sunsetCell(int16_t month, int16_t dayNumber) {
    if (!sunset_place_entered || month < 0 || month >= kMonthRecords) {
        printBlankCell();
        return;
    }
    UserSunset sunset{};
    const bool sets = computeUserSunset(mnths[month].jd + dayNumber, &sunset);
    const Time2& slot = time2[kSunSlot];
    if (sets && printing != 0) {
        conPrintf("\n%2d-%2.0f-%4ld\n", slot.month, slot.day, static_cast<long>(slot.year));
    }
    SunsetClock clock{};
    if (!sets) {
        // No sunset that day: a blank cell.
    } else if (sunset_zone_rule != nullptr) {
        // The zone database gives the offset in force at that sunset, daylight
        // saving included; only the cell's label shows which it is.
        double offset = 0.0;
        bool daylight_saving = false;
        if (zoneRuleOffsetAt(sunset, &offset, &daylight_saving)) {
            sunsetClock(slot.sset_h, slot.sset_m, slot.sset_s, offset, slot.month, slot.day, 0, &clock);
            clock.daylight_saving = daylight_saving;
        }
    } else {
        sunsetClock(slot.sset_h, slot.sset_m, slot.sset_s, time_zone, slot.month, slot.day, dst,
                    &clock);
    }
    printSunsetClock(clock);
    setCalculationLocation(kJerusalemIndex);
}
