// The sky's slots and the store of a date into a slot.
#include "sky/slots.h"

#include <cmath>

#include "ephemeris/base/angles.h"
#include "ephemeris/base/sexagesimal.h"
#include "platform/console.h"
#include "time/calendar.h"

namespace {

constexpr double kDegPerHour = 15.0;

void consoleWrite(const char* text) { conPuts(text); }

}  // namespace

Sky::Sky() {
    trace.write = consoleWrite;
    trace.pause = pauseConsole;
}

int16_t storeSlotDate(Sky& sky, double jd, int16_t slot) {
    checkSlotIndex(slot);
    sky.tn = slot;
    Time2& s = sky.time2[slot];
    s.jd = jd;
    const CalendarInstant c = julianToCalendar(jd);
    s.year = c.year;
    s.month = c.month;
    s.day = c.day;
    s.weekday = c.weekday;
    const Hms clock = formatHours(kTwoPi * c.day_fraction);
    s.ut_h = clock.h;
    s.ut_m = clock.m;
    s.ut_s = clock.s;
    return 0;
}

double hoursBetweenSlotDates(const Time2& from, const Time2& to) {
    return (calendarToJulian(to.year, to.month, to.day) - calendarToJulian(from.year, from.month, from.day)) * 24.0;
}

double geocentricAltitudeDeg(const Time2& s, double lst_deg, double lat_deg) {
    const double dec = geocentricDecDeg(s) * kRadPerDeg;
    const double hour_angle = (lst_deg - kDegPerHour * geocentricRaHours(s)) * kRadPerDeg;
    const double phi = lat_deg * kRadPerDeg;
    double x = std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(hour_angle);
    if (x > 1.0) x = 1.0;
    if (x < -1.0) x = -1.0;
    return std::asin(x) * kDegPerRad;
}

namespace {

// Apparent geocentric ecliptic longitude of a slot's place, degrees.
double eclipticLongitudeDeg(const Time2& s, const Obliquity& eps) {
    const double ra = kDegPerHour * geocentricRaHours(s) * kRadPerDeg;
    const double dec = geocentricDecDeg(s) * kRadPerDeg;
    return std::atan2(std::sin(ra) * eps.cos + std::tan(dec) * eps.sin, std::cos(ra)) * kDegPerRad;
}

}  // namespace

double moonLessSunLongitudeDeg(Sky& sky) {
    obliquity(sky.solar.obliquity, sky.jd_tdt);
    return intoHalfTurnDeg(eclipticLongitudeDeg(sky.time2[1], sky.solar.obliquity) -
                           eclipticLongitudeDeg(sky.time2[0], sky.solar.obliquity));
}
