// JSON of the months and holy days. Numbers that are not finite (which JSON
// cannot hold) are written as null.
#include "writers/json_writer.h"

#include <cstdio>

#include "platform/console.h"
#include "writers/field_text.h"

namespace {

void addString(JsonFields* o, const char* name, const std::string& value) { o->add(name, jsonString(value)); }
void addInt(JsonFields* o, const char* name, long value) { o->add(name, std::to_string(value)); }
void addNumber(JsonFields* o, const char* name, double value, int decimals) {
    o->add(name, jsonNumber(value, decimals));
}

std::string dayObject(const CivilDay& d) {
    JsonFields o;
    addString(&o, "date", isoDateText(d));
    addString(&o, "calendar", calendarText(d));
    addString(&o, "weekday", weekdayText(d.weekday));
    addInt(&o, "day_number", d.day_number);
    return o.close();
}

std::string cycleObject(const CycleValues& c) {
    JsonFields o;
    addInt(&o, "sabbatical_year", c.s);
    addInt(&o, "jubilee_year", c.j);
    addInt(&o, "cycle_no", c.n);
    return o.close();
}

std::string sunsetValue(const LocalSunset& s) {
    if (!s.known) return "null";
    JsonFields o;
    addString(&o, "local", sunsetClockText(s.local));
    addString(&o, "utc_offset", utcOffsetText(s.offset_hours));
    o.add("dst", s.daylight_saving ? "true" : "false");
    return o.close();
}

std::string monthObject(const BatchMonthRow& m) {
    JsonFields o;
    addInt(&o, "month_no", m.month_no);
    addString(&o, "month", std::string(m.numeral) + " " + m.name);
    o.add("evening", dayObject(m.evening));
    o.add("day1", dayObject(m.day1));
    addInt(&o, "length_days", m.length);
    const std::string q = qText(m.q, m.rating);
    o.add("q", q.empty() ? "null" : q);
    addString(&o, "rating", ratingText(m.rating));
    const std::string prev = ratingText(m.rating_prev);
    const std::string q_prev = qText(m.q_prev, m.rating_prev);
    o.add("q_prev", q_prev.empty() ? "null" : q_prev);
    o.add("rating_prev", prev.empty() ? "null" : jsonString(prev));
    addNumber(&o, "lag_min", m.lag_minutes, 3);
    addNumber(&o, "w_arcmin", m.crescent_w, 6);
    addNumber(&o, "al_deg", m.al, 6);
    addNumber(&o, "av_deg", m.av, 6);
    addString(&o, "best_time_ut", clockText(m.best_ut));
    addNumber(&o, "best_jd", m.best_jd, 6);
    addString(&o, "place", m.place);
    addNumber(&o, "longitude_deg", m.longitude, 6);
    addNumber(&o, "latitude_deg", m.latitude, 6);
    o.add("cycle", cycleObject(m.cycle));
    o.add("sunset", sunsetValue(m.sunset));
    return o.close();
}

// The fixed Hebrew calendar's festival beside the holy day, null for none.
std::string fixedHebrewValue(const BatchHolyDayRow& h) {
    if (!h.fixed_known) return "null";
    JsonFields o;
    addString(&o, "date", civilDateText(h.fixed_date));
    addString(&o, "weekday", weekdayText(h.fixed_date.weekday));
    addInt(&o, "day_number", h.fixed_date.day_number);
    addInt(&o, "difference_days", h.fixed_difference);
    return o.close();
}

std::string holyDayObject(const BatchHolyDayRow& h) {
    JsonFields o;
    addInt(&o, "holy_day_no", h.index);
    addString(&o, "name", h.name);
    addString(&o, "date", isoDateText(h.date));
    addString(&o, "calendar", calendarText(h.date));
    addString(&o, "weekday", weekdayText(h.date.weekday));
    addInt(&o, "julday", h.julday);
    addNumber(&o, "jd", h.jd, 6);
    o.add("eve", dayObject(h.eve));
    o.add("cycle", cycleObject(h.cycle));
    o.add("sunset", sunsetValue(h.sunset));
    o.add("fixed_hebrew", fixedHebrewValue(h));
    return o.close();
}

}  // namespace

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    out += '"';
    return out;
}

void writeJsonYear(const BatchYearRecord& r, bool with_months, bool with_holy_days) {
    JsonFields o;
    addInt(&o, "year", r.year);
    o.add("event", r.event != 0 ? std::to_string(r.event) : "null");
    addInt(&o, "am", r.am);
    addInt(&o, "month_count", r.month_count);
    {
        JsonFields e;
        addString(&e, "date", isoDateText(r.equinox_date));
        addString(&e, "calendar", calendarText(r.equinox_date));
        addString(&e, "weekday", weekdayText(r.equinox_date.weekday));
        addString(&e, "time_ut", clockText(r.equinox_ut));
        addNumber(&e, "jd", r.equinox_jd, 6);
        o.add("equinox", e.close());
    }
    o.add("cycle", cycleObject(r.cycle));
    o.add("cycle_from_trumpets", cycleObject(r.cycle_trumpets));
    if (r.variant) {
        addString(&o, "criterion", criterionName(r.criterion));
        addNumber(&o, "delta_t_shift", r.delta_t_shift, 2);
    }
    if (with_months) {
        std::string list = "[";
        for (int k = 0; k < r.month_rows; ++k) {
            list += k == 0 ? "\n    " : ",\n    ";
            list += monthObject(r.months[k]);
        }
        list += "\n  ]";
        o.add("months", list);
    }
    if (with_holy_days) {
        std::string list = "[";
        for (int i = 0; i < kBatchHolyDayRows; ++i) {
            list += i == 0 ? "\n    " : ",\n    ";
            list += holyDayObject(r.holy_days[i]);
        }
        list += "\n  ]";
        o.add("holy_days", list);
    }
    conPuts(o.close().c_str());
}

void writeJsonYearError(int32_t year, int16_t event, const std::string& reason) {
    JsonFields o;
    addInt(&o, "year", year);
    o.add("event", event != 0 ? std::to_string(event) : "null");
    addString(&o, "error", reason);
    conPuts(o.close().c_str());
}

std::string jsonNumber(double value, int decimals) {
    const std::string t = numberText(value, decimals);
    return t.empty() ? "null" : t;
}

void writeJsonArrayBegin() { conPuts("[\n"); }
void writeJsonArraySeparator() { conPuts(",\n"); }
void writeJsonArrayEnd() { conPuts("\n]\n"); }
