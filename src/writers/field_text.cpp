// Field texts of the batch formats.
#include "writers/field_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "time/calendar.h"

namespace {

constexpr int kQDecimals = 3;
// Room for the longest fixed text of a double (309 digits, a sign and the
// point) with up to 80 decimals.
constexpr size_t kNumberTextBuffer = 400;

}  // namespace

std::string civilDateText(const CivilDay& d) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%ld-%02d-%02d", static_cast<long>(d.year), d.month, d.day);
    return buf;
}

std::string isoDateText(const CivilDay& d) {
    // Historical -1 (1 B.C.) is astronomical 0; there is no year 0 in the first.
    const long y = d.year < 0 ? static_cast<long>(d.year) + 1 : static_cast<long>(d.year);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%s%04ld-%02d-%02d", y < 0 ? "-" : "", y < 0 ? -y : y, d.month, d.day);
    return buf;
}

const char* calendarText(const CivilDay& d) {
    return d.day_number >= kGregorianFirstDayNumber ? "Gregorian" : "Julian";
}

const char* weekdayText(int weekday) { return weekday >= 0 && weekday < 7 ? weekday_abbrev[weekday] : ""; }

std::string clockText(const ClockTime& c) {
    char buf[32];
    int h = c.h, m = c.m;
    int s = std::isfinite(c.s) && c.s >= 0.0 ? static_cast<int>(std::min(c.s, 3600.0)) : 0;
    // Seconds of 60 and more (a rounding at the step above) carry into the
    // minutes; a carry past 23:59:59 stays at the end of the day.
    m += s / 60;
    s %= 60;
    h += m / 60;
    m %= 60;
    if (h >= 24) h = 23, m = 59, s = 59;
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, m, s);
    return buf;
}

std::string sunsetClockText(const ClockTime& c) {
    int h = c.h, m = c.m;
    if (c.s >= 30.0) {
        if (++m == 60) {
            m = 0;
            h = (h + 1) % 24;
        }
    }
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", h, m);
    return buf;
}

std::string utcOffsetText(double hours) {
    if (!std::isfinite(hours) || std::fabs(hours) > 24.0) return "";
    const long minutes = std::lround(std::fabs(hours) * 60.0);
    char buf[48];
    std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", hours < 0.0 ? '-' : '+', minutes / 60, minutes % 60);
    return buf;
}

std::string sunsetWithOffsetText(const ClockTime& local, double offset_hours, bool daylight_saving) {
    return sunsetClockText(local) + " UTC" + utcOffsetText(offset_hours) + (daylight_saving ? " DST" : "");
}

std::string localSunsetText(const LocalSunset& s) {
    return s.known ? sunsetWithOffsetText(s.local, s.offset_hours, s.daylight_saving) : "";
}

std::string numberText(double value, int decimals) {
    if (!std::isfinite(value)) return "";
    // The text of printf's "%.*f" in the C locale, as far as a 64-byte
    // buffer holds it. std::to_chars with a precision writes exactly that
    // text (the exact decimal value, rounded half to even), without
    // printf's parsing and its big-number arithmetic.
    constexpr size_t kMostChars = 63;
    char buf[kNumberTextBuffer];
    if (decimals >= 0) {
        const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
        if (r.ec == std::errc()) return std::string(buf, std::min(static_cast<size_t>(r.ptr - buf), kMostChars));
    }
    std::snprintf(buf, kMostChars + 1, "%.*f", decimals, value);
    return buf;
}

std::string qText(double q, char rating) {
    if (rating == 'Z' || rating == ' ' || rating == '\0') return "";
    return numberText(q, kQDecimals);
}

std::string ratingText(char rating) { return rating == ' ' || rating == '\0' ? std::string() : std::string(1, rating); }

const char* noSunsetText(const TimesSunset& s) {
    if (s.sunset.sets || !s.sunset.no_sunset) return "";
    return s.sunset.polar_day ? "polar day" : "polar night";
}
