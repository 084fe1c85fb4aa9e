// CSV of the months and holy days. The year-wide values lead every record,
// so that each record stands alone in a spreadsheet or a sweep.
#include "writers/csv_writer.h"

#include <vector>

#include "platform/console.h"
#include "writers/field_text.h"

namespace {

const char* const kYearColumns[] = {"year",         "am",         "month_count", "equinox_date", "equinox_calendar",
                                    "equinox_time_ut", "equinox_jd"};

const char* const kMonthColumns[] = {
    "month_no",     "month",       "evening_date", "evening_calendar", "evening_weekday", "day1_date",
    "day1_calendar", "day1_weekday",
    "length_days",  "q",           "rating",       "q_prev",          "rating_prev",     "lag_min",
    "w_arcmin",     "al_deg",      "av_deg",       "best_time_ut",    "best_jd",         "place",
    "longitude_deg", "latitude_deg", "sabbatical_year", "jubilee_year", "cycle_no",     "sunset_local",
    "sunset_utc_offset",
};

const char* const kHolyDayColumns[] = {
    "holy_day_no", "name",  "date",   "calendar",  "weekday",      "julday",   "jd",
    "eve_date",    "eve_calendar", "eve_weekday", "sabbatical_year", "jubilee_year", "cycle_no", "sunset_local",
    "sunset_utc_offset",
};


template <size_t N>
void writeHeader(const char* const (&extra)[N], bool variant) {
    std::vector<std::string> fields;
    for (const char* c : kYearColumns) fields.emplace_back(c);
    for (const char* c : extra) fields.emplace_back(c);
    if (variant) fields.insert(fields.end(), {"criterion", "delta_t_shift"});
    writeCsvRecord(fields);
}

std::vector<std::string> yearFields(const BatchYearRecord& r) {
    return {std::to_string(r.year),         std::to_string(r.am),
            std::to_string(r.month_count),  isoDateText(r.equinox_date),
            calendarText(r.equinox_date),
            clockText(r.equinox_ut),        numberText(r.equinox_jd, 6)};
}

void addCycle(std::vector<std::string>* f, const CycleValues& c) {
    f->push_back(std::to_string(c.s));
    f->push_back(std::to_string(c.j));
    f->push_back(std::to_string(c.n));
}

void addSunset(std::vector<std::string>* f, const LocalSunset& s) {
    f->push_back(s.known ? sunsetClockText(s.local) : "");
    f->push_back(s.known ? utcOffsetText(s.offset_hours) : "");
}

// The criterion and the Delta T shift, in the columns a variant reckoning adds.
void addVariant(std::vector<std::string>* f, const BatchYearRecord& r) {
    if (!r.variant) return;
    f->push_back(criterionName(r.criterion));
    f->push_back(numberText(r.delta_t_shift, 2));
}

// Whether text holds a comma, a quote, CR or LF (one pass over it).
bool needsQuotes(const std::string& text) {
    for (const char c : text) {
        if (c == ',' || c == '"' || c == '\r' || c == '\n') return true;
    }
    return false;
}

// text as csvField writes it, added to out.
void addCsvField(std::string& out, const std::string& text) {
    if (!needsQuotes(text)) {
        out += text;
        return;
    }
    out += '"';
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

void writeCsvRecord(const std::vector<std::string>& fields) {
    size_t size = 2 + fields.size();
    for (const std::string& f : fields) size += f.size();
    std::string line;
    line.reserve(size);
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        addCsvField(line, fields[i]);
    }
    line += "\r\n";
    conPuts(line.c_str());
}

std::string csvField(const std::string& text) {
    std::string out;
    addCsvField(out, text);
    return out;
}

void writeCsvMonthHeader(bool variant) { writeHeader(kMonthColumns, variant); }
void writeCsvHolyDayHeader(bool variant) { writeHeader(kHolyDayColumns, variant); }

void writeCsvMonths(const BatchYearRecord& r) {
    const std::vector<std::string> year = yearFields(r);
    for (int k = 0; k < r.month_rows; ++k) {
        const BatchMonthRow& m = r.months[k];
        std::vector<std::string> f = year;
        f.insert(f.end(), {std::to_string(m.month_no), std::string(m.numeral) + " " + m.name,
                           isoDateText(m.evening), calendarText(m.evening), weekdayText(m.evening.weekday),
                           isoDateText(m.day1), calendarText(m.day1), weekdayText(m.day1.weekday), std::to_string(m.length), qText(m.q, m.rating),
                           ratingText(m.rating), qText(m.q_prev, m.rating_prev), ratingText(m.rating_prev),
                           numberText(m.lag_minutes, 3), numberText(m.crescent_w, 6), numberText(m.al, 6),
                           numberText(m.av, 6), clockText(m.best_ut), numberText(m.best_jd, 6), m.place,
                           numberText(m.longitude, 6), numberText(m.latitude, 6)});
        addCycle(&f, m.cycle);
        addSunset(&f, m.sunset);
        addVariant(&f, r);
        writeCsvRecord(f);
    }
}

void writeCsvHolyDays(const BatchYearRecord& r) {
    const std::vector<std::string> year = yearFields(r);
    for (const BatchHolyDayRow& h : r.holy_days) {
        std::vector<std::string> f = year;
        f.insert(f.end(), {std::to_string(h.index), h.name, isoDateText(h.date), calendarText(h.date),
                           weekdayText(h.date.weekday), std::to_string(h.julday), numberText(h.jd, 6),
                           isoDateText(h.eve), calendarText(h.eve), weekdayText(h.eve.weekday)});
        addCycle(&f, h.cycle);
        addSunset(&f, h.sunset);
        addVariant(&f, r);
        writeCsvRecord(f);
    }
}
