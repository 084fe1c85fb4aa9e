// Readers for the published first-crescent catalogues. Each format is known
// by its header; the columns are found by their names in it. Every row is
// checked field by field: a bad row gives one message with its line and is
// left out, the others are read. The work is linear in the size of the text
// and the text is bounded.
#include "history/sightings_catalogue.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <system_error>

#include <sys/stat.h>

namespace {

constexpr double kJulianDateOfUnixEpoch = 2440587.5;
constexpr double kMinutesPerHour = 60.0;
constexpr double kHoursPerDay = 24.0;
// Plausible bounds of an observing site's altitude, metres.
constexpr double kMinAltitudeM = -500.0;
constexpr double kMaxAltitudeM = 9000.0;
// A field quoted in a message is cut to this many characters.
constexpr std::size_t kMaxQuotedField = 40;

// The catalogues' header lines, as trimmed lower-case column names.
const std::vector<std::string> kYallopColumns = {
    "no", "y", "m", "d", "m/e", "jd", "lat", "long", "arcl", "arcv", "daz", "age", "lag",
    "pi", "w'", "q", "visibility", "prediction"};
const std::vector<std::string> kSchaeferOdehColumns = {
    "c", "h. y.", "m.", "sight date best time", "lat", "lon", "age", "w", "arcl", "arcv",
    "daz", "so", "ann vis"};
const std::vector<std::string> kIcopColumns = {
    "hijri_month", "conj", "date", "country", "city", "state", "x_atmosphere", "x_sky",
    "lat", "long", "alt", "sunset", "moonset", "x_setslag_hr", "x_age_day", "x_moon_phase",
    "moon_alt", "sun_alt", "x_alt_diff", "moon_az", "sun_az", "x_az_diff", "x_sky_dist",
    "x_elong", "y_eye", "y_bino", "y_tele", "y_ccd"};

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

// A field as it may be quoted in a message: cut short, control and
// non-ASCII bytes shown as '?'.
std::string printable(std::string_view s) {
    std::string out;
    for (std::size_t i = 0; i < s.size() && i < kMaxQuotedField; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        out += (c >= 0x20 && c < 0x7f) ? static_cast<char>(c) : '?';
    }
    if (s.size() > kMaxQuotedField) out += "...";
    return out;
}

// Splits one line of comma-separated values; a field may be enclosed in
// double quotes (with "" for a quote inside). False for an unclosed quote.
bool splitCsvLine(std::string_view line, std::vector<std::string>* fields) {
    fields->clear();
    std::string field;
    bool quoted = false;
    bool was_quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                if (i + 1 < line.size() && line[i + 1] == '"') {
                    field += '"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == '"' && !was_quoted && trim(field).empty()) {
            quoted = true;
            was_quoted = true;
            field.clear();
        } else if (c == ',') {
            fields->push_back(field);
            field.clear();
            was_quoted = false;
        } else {
            field += c;
        }
    }
    fields->push_back(field);
    return !quoted;
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's method).
long daysFromCivil(long y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153L * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

bool leapYear(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(int y, int m) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && leapYear(y) ? 29 : kDays[m - 1];
}

struct CivilDate {
    int year = 0;
    int month = 0;
    int day = 0;
};

// Reads the fields of one row; the first fault is kept as the row's message.
class RowReader {
public:
    RowReader(const std::vector<std::string>& fields, const std::vector<std::string>& names)
        : fields_(fields), names_(names) {}

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    std::string_view text(std::size_t col) const { return trim(fields_[col]); }

    double number(std::size_t col) {
        if (!ok()) return 0.0;
        const std::string_view s = text(col);
        double v = 0.0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v)) {
            fail(col, "is not a number");
            return 0.0;
        }
        return v;
    }

    double numberIn(std::size_t col, double lo, double hi) {
        const double v = number(col);
        if (ok() && !(v >= lo && v <= hi)) fail(col, "is out of range");
        return v;
    }

    int integer(std::size_t col, int lo, int hi) {
        if (!ok()) return 0;
        const std::string_view s = text(col);
        int v = 0;
        const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
        if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) {
            fail(col, "is not a whole number");
            return 0;
        }
        if (v < lo || v > hi) fail(col, "is out of range");
        return v;
    }

    bool flag(std::size_t col) {
        if (!ok()) return false;
        const std::string v = lower(text(col));
        if (v == "true") return true;
        if (v == "false") return false;
        fail(col, "is neither TRUE nor FALSE");
        return false;
    }

    // A date "Y-M-D" or "D-M-Y" (the year is the part of three or more
    // digits; '-' or '/' between the parts), optionally followed after
    // spaces by a clock time "h:m[:s]", which is then required and stored
    // in *hours (UT hours).
    CivilDate date(std::size_t col, double* hours) {
        CivilDate d;
        if (!ok()) return d;
        std::string_view s = text(col);
        const std::size_t space = s.find(' ');
        std::string_view date_part = s.substr(0, space);
        std::string_view time_part = space == std::string_view::npos ? std::string_view() : trim(s.substr(space));
        const char sep = date_part.find('/') != std::string_view::npos ? '/' : '-';
        int parts[3] = {0, 0, 0};
        const bool year_first = date_part.find(sep) >= 3;
        if (!splitInts(date_part, sep, parts, 3, 3) ||
            (!year_first && date_part.size() - date_part.rfind(sep) - 1 < 3)) {
            fail(col, "is not a date");
            return d;
        }
        d.year = year_first ? parts[0] : parts[2];
        d.day = year_first ? parts[2] : parts[0];
        d.month = parts[1];
        if (d.year < -4712 || d.year > 9999 || d.month < 1 || d.month > 12 || d.day < 1 ||
            d.day > daysInMonth(d.year, d.month)) {
            fail(col, "is not a valid date");
            return d;
        }
        if (hours != nullptr) {
            int hms[3] = {0, 0, 0};
            if (!splitInts(time_part, ':', hms, 2, 3) || hms[0] < 0 || hms[0] > 23 || hms[1] < 0 ||
                hms[1] > 59 || hms[2] < 0 || hms[2] > 60) {
                fail(col, "has no valid clock time");
                return d;
            }
            *hours = hms[0] + hms[1] / kMinutesPerHour + hms[2] / 3600.0;
        } else if (!time_part.empty()) {
            fail(col, "is not a date");
        }
        return d;
    }

    void fail(std::size_t col, const char* what) {
        if (!ok()) return;
        error_ = names_[col] + " \"" + printable(text(col)) + "\" " + what;
    }
    void failRow(const std::string& what) {
        if (ok()) error_ = what;
    }

private:
    static bool splitInts(std::string_view s, char sep, int* out, int min_parts, int max_parts) {
        int n = 0;
        while (true) {
            const std::size_t at = s.find(sep);
            const std::string_view part = s.substr(0, at);
            if (n == max_parts || part.empty()) return false;
            const auto r = std::from_chars(part.data(), part.data() + part.size(), out[n]);
            if (r.ec != std::errc() || r.ptr != part.data() + part.size()) return false;
            ++n;
            if (at == std::string_view::npos) break;
            s.remove_prefix(at + 1);
        }
        return n >= min_parts;
    }

    const std::vector<std::string>& fields_;
    const std::vector<std::string>& names_;
    std::string error_;
};

double julianDate(const CivilDate& d, double hours) {
    return kJulianDateOfUnixEpoch + static_cast<double>(daysFromCivil(d.year, d.month, d.day)) +
           hours / kHoursPerDay;
}

// Hours from 0h UT of `base` to the date and clock time in column col.
double hoursAfter(RowReader& r, std::size_t col, const CivilDate& base) {
    double hours = 0.0;
    const CivilDate d = r.date(col, &hours);
    if (!r.ok()) return 0.0;
    return static_cast<double>(daysFromCivil(d.year, d.month, d.day) -
                               daysFromCivil(base.year, base.month, base.day)) *
               kHoursPerDay +
           hours;
}

void setDate(Sighting* s, const CivilDate& d) {
    s->year = d.year;
    s->month = d.month;
    s->day = d.day;
}

void setCode(RowReader& r, std::size_t col, Sighting* s) {
    const std::string_view code = r.text(col);
    if (!sightingCodeKnown(code)) {
        r.fail(col, "is not a known observation code");
        return;
    }
    s->observed = std::string(code);
    s->seen_by_eye = sightingCodeSeenByEye(code);
    s->seen_any = sightingCodeSeenAny(code);
}

// Column numbers of a catalogue, by name.
struct Columns {
    const std::vector<std::string>* names = nullptr;
    std::size_t operator()(const char* name) const {
        for (std::size_t i = 0; i < names->size(); ++i) {
            if ((*names)[i] == name) return i;
        }
        return 0;  // not reached: every name asked for is in the table
    }
};

void readYallopRow(RowReader& r, const Columns& c, Sighting* s) {
    const CivilDate d{r.integer(c("y"), 1, 9999), r.integer(c("m"), 1, 12), r.integer(c("d"), 1, 31)};
    if (r.ok() && d.day > daysInMonth(d.year, d.month)) r.fail(c("d"), "is not a day of that month");
    setDate(s, d);
    const std::string me = lower(r.text(c("m/e")));
    if (me == "m") {
        s->morning = true;
    } else if (me != "e") {
        r.fail(c("m/e"), "is neither M nor E");
    }
    s->conjunction_jd = 2400000.0 + r.number(c("jd"));
    s->latitude_deg = r.numberIn(c("lat"), -90.0, 90.0);
    s->longitude_deg = r.numberIn(c("long"), -180.0, 180.0);
    s->arcl_deg = r.numberIn(c("arcl"), 0.0, 180.0);
    s->arcv_deg = r.numberIn(c("arcv"), -90.0, 180.0);
    s->daz_deg = r.numberIn(c("daz"), -360.0, 360.0);
    s->age_hours = r.number(c("age"));
    s->lag_minutes = r.number(c("lag"));
    s->width_arcmin = r.numberIn(c("w'"), 0.0, 60.0);
    s->q = r.number(c("q"));
    setCode(r, c("visibility"), s);
}

void readSchaeferOdehRow(RowReader& r, const Columns& c, Sighting* s) {
    double best = 0.0;
    setDate(s, r.date(c("sight date best time"), &best));
    s->best_time_ut_hours = best;
    s->latitude_deg = r.numberIn(c("lat"), -90.0, 90.0);
    s->longitude_deg = r.numberIn(c("lon"), -180.0, 180.0);
    s->age_hours = r.number(c("age"));
    s->width_arcmin = r.numberIn(c("w"), 0.0, 60.0);
    s->arcl_deg = r.numberIn(c("arcl"), 0.0, 180.0);
    s->arcv_deg = r.numberIn(c("arcv"), -90.0, 180.0);
    s->daz_deg = r.numberIn(c("daz"), -360.0, 360.0);
    setCode(r, c("so"), s);
}

void readIcopRow(RowReader& r, const Columns& c, Sighting* s) {
    const CivilDate d = r.date(c("date"), nullptr);
    setDate(s, d);
    double conj = 0.0;
    const CivilDate cd = r.date(c("conj"), &conj);
    if (r.ok()) s->conjunction_jd = julianDate(cd, conj);
    s->latitude_deg = r.numberIn(c("lat"), -90.0, 90.0);
    s->longitude_deg = r.numberIn(c("long"), -180.0, 180.0);
    s->altitude_m = r.numberIn(c("alt"), kMinAltitudeM, kMaxAltitudeM);
    s->sunset_ut_hours = hoursAfter(r, c("sunset"), d);
    s->moonset_ut_hours = hoursAfter(r, c("moonset"), d);
    s->lag_minutes = r.number(c("x_setslag_hr")) * kMinutesPerHour;
    s->age_hours = r.number(c("x_age_day")) * kHoursPerDay;
    const bool eye = r.flag(c("y_eye"));
    const bool bino = r.flag(c("y_bino"));
    const bool tele = r.flag(c("y_tele"));
    const bool ccd = r.flag(c("y_ccd"));
    s->seen_by_eye = eye;
    s->seen_any = eye || bino || tele || ccd;
    std::string code;
    const auto add = [&code](bool on, const char* what) {
        if (!on) return;
        if (!code.empty()) code += '+';
        code += what;
    };
    add(eye, "eye");
    add(bino, "binoculars");
    add(tele, "telescope");
    add(ccd, "ccd");
    s->observed = code.empty() ? "not seen" : code;
}

void addProblem(SightingReadResult* out, const std::string& name, std::size_t line, const std::string& what) {
    ++out->bad_rows;
    if (out->problems.size() < kMaxSightingProblems) {
        out->problems.push_back(name + ":" + std::to_string(line) + ": " + what);
    }
}

std::string tooLarge(const std::string& name) {
    return name + ": larger than " + std::to_string(kMaxSightingFileBytes / (1024 * 1024)) +
           " MB, not a sightings catalogue";
}

}  // namespace

const char* sightingCatalogueName(SightingCatalogue catalogue) {
    switch (catalogue) {
        case SightingCatalogue::kYallop1998: return "yallop1998";
        case SightingCatalogue::kSchaeferOdeh: return "schaefer-odeh";
        case SightingCatalogue::kIcop: return "icop";
    }
    return "?";
}

bool sightingCodeSeenByEye(std::string_view code) {
    return code == "V" || code == "V(V)" || code == "V(B)" || code == "V(F)" || code == "V(T)";
}

bool sightingCodeSeenAny(std::string_view code) {
    return sightingCodeSeenByEye(code) || code == "I(B)" || code == "I(T)" || code == "I(V)";
}

bool sightingCodeKnown(std::string_view code) {
    return sightingCodeSeenAny(code) || code == "I" || code == "I(I)";
}

SightingReadResult parseSightingCatalogue(std::string_view text, const std::string& name) {
    SightingReadResult out;
    if (text.size() > kMaxSightingFileBytes) {
        out.error = tooLarge(name);
        return out;
    }
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);  // UTF-8 byte order mark

    std::vector<std::string> fields;
    std::vector<std::string> names;
    Columns columns;
    std::size_t line_no = 0;
    bool have_header = false;
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
        ++line_no;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (trim(line).empty()) continue;

        if (!have_header) {
            splitCsvLine(line, &fields);
            names.clear();
            for (const std::string& f : fields) names.push_back(lower(trim(f)));
            if (names == kYallopColumns) {
                out.catalogue = SightingCatalogue::kYallop1998;
            } else if (names == kSchaeferOdehColumns) {
                out.catalogue = SightingCatalogue::kSchaeferOdeh;
            } else if (names == kIcopColumns) {
                out.catalogue = SightingCatalogue::kIcop;
            } else {
                out.error = name + ":" + std::to_string(line_no) + ": unknown header \"" + printable(line) +
                            "\": not Yallop's 1998 table, the Schaefer/Odeh compilation or the ICOP reports";
                return out;
            }
            columns.names = &names;
            have_header = true;
            continue;
        }

        if (!splitCsvLine(line, &fields)) {
            addProblem(&out, name, line_no, "unclosed quote");
            continue;
        }
        if (fields.size() != names.size()) {
            addProblem(&out, name, line_no,
                       std::to_string(fields.size()) + " fields, the header has " + std::to_string(names.size()));
            continue;
        }
        Sighting s;
        s.catalogue = out.catalogue;
        s.line = static_cast<int>(line_no);
        RowReader r(fields, names);
        switch (out.catalogue) {
            case SightingCatalogue::kYallop1998: readYallopRow(r, columns, &s); break;
            case SightingCatalogue::kSchaeferOdeh: readSchaeferOdehRow(r, columns, &s); break;
            case SightingCatalogue::kIcop: readIcopRow(r, columns, &s); break;
        }
        if (!r.ok()) {
            addProblem(&out, name, line_no, r.error());
            continue;
        }
        out.rows.push_back(std::move(s));
    }
    if (!have_header) {
        out.error = name + ": empty, not a sightings catalogue";
        return out;
    }
    out.ok = true;
    return out;
}

SightingReadResult readSightingCatalogue(const std::string& path) {
    SightingReadResult out;
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) {
        out.error = path + ": " + std::strerror(errno);
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.error = path + ": not a regular file";
        return out;
    }
    if (static_cast<unsigned long long>(st.st_size) > kMaxSightingFileBytes) {
        out.error = tooLarge(path);
        return out;
    }
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        out.error = path + ": " + std::strerror(errno);
        return out;
    }
    std::string text;
    char buf[65536];
    std::size_t n = 0;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) {
        text.append(buf, n);
        if (text.size() > kMaxSightingFileBytes) break;  // the file grew while read
    }
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) {
        out.error = path + ": read error";
        return out;
    }
    return parseSightingCatalogue(text, path);
}
