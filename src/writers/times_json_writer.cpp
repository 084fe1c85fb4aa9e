// The times report as JSON (RFC 8259): one object per year.
#include <string>

#include "platform/console.h"
#include "writers/field_text.h"
#include "writers/json_writer.h"
#include "writers/times_writers.h"

namespace {

std::string dayObject(const CivilDay& d) {
    JsonFields o;
    o.add("date", jsonString(isoDateText(d)));
    o.add("calendar", jsonString(calendarText(d)));
    o.add("weekday", jsonString(weekdayText(d.weekday)));
    o.add("day_number", std::to_string(d.day_number));
    return o.close();
}

std::string sunsetObject(const TimesSunset& s) {
    JsonFields o;
    const bool sets = s.sunset.sets;
    o.add("date", jsonString(isoDateText(sets ? s.local_date : s.date)));
    o.add("calendar", jsonString(calendarText(sets ? s.local_date : s.date)));
    o.add("weekday", jsonString(weekdayText(sets ? s.local_date.weekday : s.date.weekday)));
    o.add("local", sets ? jsonString(sunsetClockText(s.local)) : "null");
    o.add("utc_offset", sets ? jsonString(utcOffsetText(s.sunset.offset_hours)) : "null");
    o.add("dst", sets ? (s.sunset.daylight_saving ? "true" : "false") : "null");
    o.add("jd", sets ? jsonNumber(s.sunset.jd_ut, 6) : "null");
    const std::string why = noSunsetText(s);
    o.add("no_sunset", why.empty() ? "null" : jsonString(why));
    return o.close();
}

}  // namespace

void writeJsonTimes(const TimesYear& y, const TimesPlace& p) {
    JsonFields place;
    place.add("longitude_deg", numberText(p.longitude, 6));
    place.add("latitude_deg", numberText(p.latitude, 6));
    place.add("tz", p.tz.empty() ? "null" : jsonString(p.tz));
    place.add("zone_hours", p.tz.empty() ? numberText(p.zone, 2) : "null");
    place.add("dst", p.tz.empty() ? (p.dst ? "true" : "false") : "null");

    std::string rows = "[";
    for (const TimesRow& r : y.rows) {
        JsonFields o;
        o.add("date", dayObject(r.date));
        o.add("sabbath", r.sabbath ? "true" : "false");
        o.add("holy_day_no", r.holy_day_no >= 0 ? std::to_string(r.holy_day_no) : "null");
        o.add("holy_day", r.holy_day_no >= 0 ? jsonString(r.holy_day) : "null");
        o.add("month_no", r.month_no > 0 ? std::to_string(r.month_no) : "null");
        o.add("month", r.month_no > 0 ? jsonString(r.month) : "null");
        o.add("month_day", r.month_no > 0 ? std::to_string(r.month_day) : "null");
        o.add("day", jsonString(r.label));
        o.add("begin", sunsetObject(r.begin));
        o.add("end", sunsetObject(r.end));
        if (rows.size() > 1) rows += ", ";
        rows += o.close();
    }
    rows += "]";

    JsonFields year;
    year.add("year", std::to_string(y.year));
    year.add("am", std::to_string(y.am));
    year.add("place", place.close());
    year.add("times", rows);
    conPuts(year.close().c_str());
}
