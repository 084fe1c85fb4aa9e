// The job's record: each option read from its text, and the rules between
// options. The command line and the web fill the record through these, so
// both refuse a job with the same words; every refusal names the option and
// what it accepts, on one line.
#include "records/job_options.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "history/events.h"
#include "history/places.h"
#include "time/calendar.h"
#include "time/time_zone_rule.h"

namespace {

constexpr int kFirstEvent = 1;
constexpr int kLastEvent = kPresetCount;
constexpr double kMaxZoneHours = 14.0;  // the widest offsets in use are -12 and +14
constexpr double kMaxLongitude = 180.0;
constexpr double kMaxLatitude = 90.0;
constexpr long kMinJobs = 1;
constexpr long kMaxJobs = 256;
constexpr long long kMaxPort = 65535;

struct OptionRow {
    JobOption option;
    const char* name;
    bool takes_value;
    bool single_value;  // given twice, refused
};
constexpr OptionRow kOptionRows[] = {
    {JobOption::Year, "year", true, false},
    {JobOption::Years, "years", true, false},
    {JobOption::Event, "event", true, false},
    {JobOption::Report, "report", true, true},
    {JobOption::Format, "format", true, true},
    {JobOption::Location, "location", true, true},
    {JobOption::Sunset, "sunset", true, true},
    {JobOption::Zone, "zone", true, true},
    {JobOption::Dst, "dst", false, false},
    {JobOption::Tz, "tz", true, true},
    {JobOption::NoShavuotCount, "no-shavuot-count", false, false},
    {JobOption::Charset, "charset", true, true},
    {JobOption::Help, "help", false, false},
    {JobOption::Version, "version", false, false},
    {JobOption::IcsTimed, "ics-timed", false, false},
    {JobOption::Jobs, "jobs", true, true},
    {JobOption::Serve, "serve", false, false},
    {JobOption::Port, "port", true, true},
    {JobOption::Host, "host", true, true},
    {JobOption::Criterion, "criterion", true, true},
    {JobOption::DeltaTShift, "delta-t-shift", true, true},
    {JobOption::Sightings, "sightings", true, true},
    {JobOption::Date, "date", true, true},
    {JobOption::Today, "today", false, false},
    {JobOption::Days, "days", true, true},
    {JobOption::Place, "place", true, true},
    {JobOption::Observer, "observer", true, true},
    {JobOption::Resolution, "resolution", true, true},
    {JobOption::Maps, "maps", false, false},
};

const OptionRow& rowOf(JobOption option) {
    for (const OptionRow& r : kOptionRows) {
        if (r.option == option) return r;
    }
    return kOptionRows[0];
}

struct NamedReport {
    const char* name;
    BatchReport report;
};
constexpr NamedReport kReports[] = {
    {"summary", BatchReport::Summary}, {"newmoons", BatchReport::NewMoons},
    {"table", BatchReport::Table},     {"details", BatchReport::Details},
    {"chart", BatchReport::Chart},     {"months", BatchReport::Months},
    {"holydays", BatchReport::HolyDays}, {"times", BatchReport::Times},
    {"confidence", BatchReport::Confidence}, {"watch", BatchReport::Watch},
    {"map", BatchReport::Map},         {"sky", BatchReport::Sky},
    {"today", BatchReport::Today},     {"compare", BatchReport::Compare},
};

struct NamedFormat {
    const char* name;
    BatchFormat format;
};
constexpr NamedFormat kFormats[] = {
    {"text", BatchFormat::Text}, {"csv", BatchFormat::Csv},
    {"json", BatchFormat::Json}, {"ics", BatchFormat::Ics},
    {"html", BatchFormat::Html}, {"svg", BatchFormat::Svg},
    {"png", BatchFormat::Png},
};

// A whole decimal integer with an optional sign, nothing else.
bool parseWholeNumber(const char* text, long long* out) {
    if (text == nullptr || *text == '\0') return false;
    const char* p = text;
    if (*p == '+' || *p == '-') ++p;
    if (*p < '0' || *p > '9') return false;
    errno = 0;
    char* end = nullptr;
    long long v = std::strtoll(text, &end, 10);
    if (errno == ERANGE || end == nullptr || *end != '\0') return false;
    *out = v;
    return true;
}

// A finite decimal number, nothing else (no hex, no inf or nan).
bool parseDecimal(const char* text, double* out) {
    if (text == nullptr || *text == '\0') return false;
    for (const char* p = text; *p != '\0'; ++p) {
        const char c = *p;
        if (!((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E')) return false;
    }
    errno = 0;
    char* end = nullptr;
    double v = std::strtod(text, &end);
    if (errno == ERANGE || end == nullptr || *end != '\0' || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

std::string yearRangeText() {
    return "from " + std::to_string(-kBatchFirstYear) + " B.C. (-2489) to A.D. " + std::to_string(kBatchLastYear) +
           ", without 0";
}

bool yearInRange(long long y) { return y >= kBatchFirstYear && y <= kBatchLastYear && y != 0; }

// Why a year is refused: the range, and for a year after the Delta T
// model's last one the reason it cannot be reckoned.
std::string outOfRangeText(long long y) {
    std::string t = "years run " + yearRangeText();
    if (y > kBatchLastYear) t += " (" + std::string(kReckoningLimitReason) + ")";
    return t;
}

bool isEventNeedingPreviousYear(long long n) { return n == 20 || n == 47 || n == 48 || n == 49 || n == 51; }

// The "right/" zones of the database count leap seconds, which civil clocks
// do not: their local times are off by some 27 seconds.
bool isLeapSecondZone(const char* name) { return std::strncmp(name, "right/", 6) == 0; }

bool refuse(OptionError* error, JobOption option, const std::string& why) {
    *error = {option, why};
    return false;
}

bool setYears(BatchOptions& o, JobOption option, const char* text, OptionError* error) {
    if (option == JobOption::Year) {
        long long y = 0;
        if (!parseWholeNumber(text, &y)) {
            return refuse(error, option, std::string("--year needs a whole year number (-1 = 1 B.C.), not '") + text + "'");
        }
        if (!yearInRange(y)) {
            return refuse(error, option, std::string("year ") + text + " is out of range: " + outOfRangeText(y));
        }
        o.first_year = o.last_year = static_cast<int32_t>(y);
        o.year_given = true;
        return true;
    }
    // --years A..B with A <= B, both in range.
    const char* dots = std::strstr(text, "..");
    const std::string bad = std::string("--years needs A..B with whole years A <= B (for example -1632..-1592), not '") +
                            text + "'";
    if (dots == nullptr) return refuse(error, option, bad);
    const std::string a(text, static_cast<size_t>(dots - text));
    const std::string b(dots + 2);
    long long ya = 0, yb = 0;
    if (!parseWholeNumber(a.c_str(), &ya) || !parseWholeNumber(b.c_str(), &yb) || ya > yb) {
        return refuse(error, option, bad);
    }
    if (!yearInRange(ya) || !yearInRange(yb)) {
        return refuse(error, option,
                      std::string("years ") + text + " are out of range: " + outOfRangeText(std::max(ya, yb)));
    }
    o.first_year = static_cast<int32_t>(ya);
    o.last_year = static_cast<int32_t>(yb);
    o.range = true;
    o.year_given = true;
    return true;
}

bool setEvent(BatchOptions& o, const char* text, OptionError* error) {
    long long n = 0;
    if (!parseWholeNumber(text, &n) || n < kFirstEvent || n > kLastEvent) {
        return refuse(error, JobOption::Event, std::string("--event needs a list entry from 1 to 55, not '") + text + "'");
    }
    if (isEventNeedingPreviousYear(n)) {
        return refuse(error, JobOption::Event,
                      std::string("--event ") + text + " depends on the year shown before it and cannot run alone");
    }
    o.event = static_cast<int16_t>(n);
    return true;
}

bool setSunset(BatchOptions& o, const char* text, OptionError* error) {
    const char* comma = std::strchr(text, ',');
    double lon = 0.0, lat = 0.0;
    const std::string bad = std::string("--sunset needs LON,LAT in decimal degrees (east and north "
                                        "positive, for example 35.23,31.78), not '") + text + "'";
    if (comma == nullptr) return refuse(error, JobOption::Sunset, bad);
    const std::string a(text, static_cast<size_t>(comma - text));
    if (!parseDecimal(a.c_str(), &lon) || !parseDecimal(comma + 1, &lat)) return refuse(error, JobOption::Sunset, bad);
    if (std::fabs(lon) > kMaxLongitude || std::fabs(lat) > kMaxLatitude) {
        return refuse(error, JobOption::Sunset,
                      std::string("--sunset: longitude must lie within -180..180 and latitude within -90..90, not '") +
                          text + "'");
    }
    o.sunset_place = true;
    o.sunset_long = lon;
    o.sunset_lat = lat;
    return true;
}

// The zone of the user's place when the job names no clock (--tz, --zone,
// --dst): the name and its rule together, or neither when the database does
// not hold the zone (the clock then stays UT).
void adoptZoneUnlessGiven(BatchOptions& o, const std::string& name) {
    if (!o.tz.empty() || o.zone_given || o.dst) return;
    std::shared_ptr<const ZoneRule> rule = ZoneRule::find(name);
    if (rule == nullptr) return;
    o.tz = name;
    o.tz_rule = std::move(rule);
}

bool setTz(BatchOptions& o, const char* text, OptionError* error) {
    if (!tzNameIsWellFormed(text)) {
        return refuse(error, JobOption::Tz,
                      std::string("--tz needs a zone name such as Asia/Jerusalem (letters, digits, _ + - and /), not '") +
                          text + "'");
    }
    if (isLeapSecondZone(text)) {
        return refuse(error, JobOption::Tz,
                      std::string("--tz: the right/ zones count leap seconds and give wrong civil times: name the zone "
                                  "without right/, not '") + text + "'");
    }
    if (std::strncmp(text, "posix/", 6) == 0) {
        return refuse(error, JobOption::Tz,
                      std::string("--tz: the posix/ files copy the database's zones: name the zone without posix/, "
                                  "not '") + text + "'");
    }
    if (std::strcmp(text, "localtime") == 0) {
        return refuse(error, JobOption::Tz,
                      "--tz: 'localtime' is this machine's own setting, not a zone of the time-zone database: name "
                      "the zone, such as Asia/Jerusalem");
    }
    const bool in_database = zoneExistsInDatabase(text);
    std::shared_ptr<const ZoneRule> rule = in_database ? ZoneRule::find(text) : nullptr;
    if (rule == nullptr && in_database && !zoneSupportError().empty()) {
        return refuse(error, JobOption::Tz, "--tz: time zones are unavailable: " + zoneSupportError());
    }
    if (rule == nullptr) {
        return refuse(error, JobOption::Tz,
                      std::string("--tz: no zone '") + text + "' in the system's time-zone database (" +
                          kZoneDatabaseDir + ")");
    }
    o.tz = text;
    o.tz_rule = std::move(rule);
    return true;
}

bool formatIsTable(BatchFormat f) {
    return f == BatchFormat::Text || f == BatchFormat::Csv || f == BatchFormat::Json;
}

constexpr long long kMaxObserverHeightM = 9000;
constexpr long long kMinObserverHeightM = -500;
constexpr size_t kMaxPlaceNameBytes = 200;

// Two decimal numbers "A,B" (and a third "C" when `third` is given).
bool parseCoordinates(const char* text, double* a, double* b, double* third, bool* third_given) {
    std::string parts[3];
    int count = 0;
    std::string current;
    for (const char* p = text;; ++p) {
        if (*p == ',' || *p == '\0') {
            if (count == 3) return false;
            parts[count++] = current;
            current.clear();
            if (*p == '\0') break;
            continue;
        }
        current += *p;
    }
    if (count < 2 || (count == 3 && third == nullptr)) return false;
    if (!parseDecimal(parts[0].c_str(), a) || !parseDecimal(parts[1].c_str(), b)) return false;
    if (third_given != nullptr) *third_given = count == 3;
    if (count == 3 && !parseDecimal(parts[2].c_str(), third)) return false;
    return true;
}

bool inWorld(double lon, double lat) { return std::fabs(lon) <= kMaxLongitude && std::fabs(lat) <= kMaxLatitude; }

// Days of a civil month, Julian before 15 October 1582 (as the program's
// calendar): the day number of the first of the next month less this one's.
int daysInCivilMonth(int32_t year, int16_t month) {
    int32_t next_year = month == 12 ? (year == -1 ? 1 : year + 1) : year;
    int16_t next_month = month == 12 ? 1 : static_cast<int16_t>(month + 1);
    return static_cast<int>(std::lround(calendarToJulian(next_year, next_month, 1.0) - calendarToJulian(year, month, 1.0)));
}

bool setDate(BatchOptions& o, const char* text, OptionError* error) {
    const std::string bad = std::string("--date needs YYYY-MM-DD, YYYY-MM-DDTHH:MM (a civil date, -1 = 1 B.C.) or "
                                        "amYYYY-MM-DD (a date of this calendar), not '") + text + "'";
    const char* p = text;
    const bool am = p[0] == 'a' && p[1] == 'm';
    if (am) p += 2;
    // The year: an optional sign, digits, then '-'.
    const char* year_start = p;
    if (*p == '-' && !am) ++p;
    const char* digits = p;
    while (*p >= '0' && *p <= '9') ++p;
    if (p == digits || *p != '-' || p - digits > 6) return refuse(error, JobOption::Date, bad);
    const std::string year_text(year_start, static_cast<size_t>(p - year_start));
    ++p;
    auto two = [&p](int* out) {
        if (p[0] < '0' || p[0] > '9' || p[1] < '0' || p[1] > '9') return false;
        *out = (p[0] - '0') * 10 + (p[1] - '0');
        p += 2;
        return true;
    };
    int month = 0, day = 0, hour = 0, minute = 0;
    if (!two(&month) || *p++ != '-' || !two(&day)) return refuse(error, JobOption::Date, bad);
    bool time_given = false;
    if (*p == 'T' && !am) {
        ++p;
        if (!two(&hour) || *p++ != ':' || !two(&minute)) return refuse(error, JobOption::Date, bad);
        time_given = true;
    }
    if (*p != '\0') return refuse(error, JobOption::Date, bad);
    long long year = 0;
    if (!parseWholeNumber(year_text.c_str(), &year)) return refuse(error, JobOption::Date, bad);
    if (am) {
        if (month < 1 || month > 13) {
            return refuse(error, JobOption::Date, std::string("--date ") + text + ": a month of this calendar runs from 1 to 13");
        }
        if (day < 1 || day > 30) {
            return refuse(error, JobOption::Date, std::string("--date ") + text + ": a day of this calendar runs from 1 to 30");
        }
        const long long first_am = kBatchFirstYear + 4140 + 1;  // A.M. of 2489 B.C. (A.M. 1 = 4140 B.C.)
        const long long last_am = static_cast<long long>(kBatchLastYear) + 4139;
        if (year < first_am || year > last_am) {
            return refuse(error, JobOption::Date, std::string("--date ") + text + ": years of the world run from " +
                                                      std::to_string(first_am) + " to " + std::to_string(last_am));
        }
    } else {
        if (!yearInRange(year)) {
            return refuse(error, JobOption::Date, std::string("--date ") + text + ": years run " + yearRangeText());
        }
        if (month < 1 || month > 12 || day < 1 || day > daysInCivilMonth(static_cast<int32_t>(year), static_cast<int16_t>(month))) {
            return refuse(error, JobOption::Date, std::string("--date ") + text + ": no such day in that month");
        }
        if (hour > 23 || minute > 59) {
            return refuse(error, JobOption::Date, std::string("--date ") + text + ": the clock runs from 00:00 to 23:59");
        }
    }
    o.date_given = true;
    o.date_am = am;
    o.date_year = static_cast<int32_t>(year);
    o.date_month = static_cast<int16_t>(month);
    o.date_day = static_cast<int16_t>(day);
    o.date_time_given = time_given;
    o.date_hour = static_cast<int16_t>(hour);
    o.date_minute = static_cast<int16_t>(minute);
    return true;
}

bool setObserver(BatchOptions& o, const char* text, OptionError* error) {
    double lon = 0.0, lat = 0.0, height = 0.0;
    bool height_given = false;
    if (!parseCoordinates(text, &lon, &lat, &height, &height_given)) {
        return refuse(error, JobOption::Observer,
                      std::string("--observer needs LON,LAT or LON,LAT,HEIGHT_M in decimal degrees and metres (east "
                                  "and north positive, for example -74.006,40.713,10), not '") + text + "'");
    }
    if (!inWorld(lon, lat)) {
        return refuse(error, JobOption::Observer,
                      std::string("--observer: longitude must lie within -180..180 and latitude within -90..90, not '") +
                          text + "'");
    }
    if (height_given && (height < kMinObserverHeightM || height > kMaxObserverHeightM)) {
        return refuse(error, JobOption::Observer,
                      std::string("--observer: the height runs from -500 to 9000 metres, not '") + text + "'");
    }
    o.observer_given = true;
    o.sunset_place = true;
    o.sunset_long = lon;
    o.sunset_lat = lat;
    o.observer_height_m = height_given ? height : 0.0;
    return true;
}

bool setLocation(BatchOptions& o, const char* arg, OptionError* error) {
    o.location = placeCodeOfWord(arg);
    if (o.location != kLocationRules) return true;
    double lon = 0.0, lat = 0.0;
    if (std::strchr(arg, ',') != nullptr && parseCoordinates(arg, &lon, &lat, nullptr, nullptr)) {
        if (!inWorld(lon, lat)) {
            return refuse(error, JobOption::Location,
                          std::string("--location: longitude must lie within -180..180 and latitude within -90..90, "
                                      "not '") + arg + "'");
        }
        o.location = kLocationUserPlace;
        o.location_long = lon;
        o.location_lat = lat;
        o.location_name.clear();
        return true;
    }
    bool has_letter = false;
    for (const char* p = arg; *p != '\0'; ++p) {
        if ((*p >= 'A' && *p <= 'Z') || (*p >= 'a' && *p <= 'z') || static_cast<unsigned char>(*p) >= 0x80) has_letter = true;
    }
    if (!has_letter || std::strlen(arg) > kMaxPlaceNameBytes) {
        std::string words;
        const size_t count = sizeof kPlaceChoices / sizeof kPlaceChoices[0];
        for (size_t i = 0; i < count; ++i) {
            words += i == 0 ? "" : i + 1 == count ? " or " : ", ";
            words += kPlaceChoices[i].word;
        }
        return refuse(error, JobOption::Location,
                      "--location must be " + words + ", LON,LAT or a place's name, not '" + arg + "'");
    }
    // A name: the gazetteer finds it (resolveJobPlaces).
    o.location = kLocationUserPlace;
    o.location_name = arg;
    return true;
}

bool formatIsPicture(BatchFormat f) { return f == BatchFormat::Svg || f == BatchFormat::Png; }

const char* const kIcsRangeText =
    "--format ics covers the years A.D. 1 to 9998 only: iCalendar dates are Gregorian with a four-digit year";

// The option that names the job's years, for a refusal about them.
JobOption yearOptionOf(const BatchOptions& o) {
    return o.event != 0 ? JobOption::Event : o.range ? JobOption::Years : JobOption::Year;
}

// --serve with only --port and --host; those two only with it.
bool settleServe(BatchOptions& o, OptionError* error) {
    if (o.action == BatchAction::Run && o.serve_given) {
        if (o.job_option_given) {
            return refuse(error, JobOption::Serve, "--serve takes only --port and --host: the browser chooses the years");
        }
        o.action = BatchAction::Serve;
    } else if (!o.serve_given && (o.serve_port >= 0 || !o.serve_host.empty())) {
        return refuse(error, o.serve_port >= 0 ? JobOption::Port : JobOption::Host, "--port and --host go with --serve");
    }
    return true;
}

// A catalogue of sightings judges its own evenings.
bool checkSightingsJob(BatchOptions& o, OptionError* error) {
    if (o.year_given || o.event != 0) {
        return refuse(error, JobOption::Sightings,
                      "--sightings judges its own evenings: leave out --year, --years and --event");
    }
    if (!formatIsTable(o.format)) return refuse(error, JobOption::Format, "--sightings writes text, csv or json only");
    if (o.delta_t_shift != 0.0) return refuse(error, JobOption::DeltaTShift, "--sightings goes without --delta-t-shift");
    return true;
}

// The user's place by name gives the place for sunsets and its zone,
// unless --sunset/--observer and --tz/--zone name them.
void applyNamedPlace(BatchOptions& o) {
    if (o.place_found) {
        if (!o.sunset_place) {
            o.sunset_place = true;
            o.sunset_long = o.place_long;
            o.sunset_lat = o.place_lat;
        }
        adoptZoneUnlessGiven(o, o.place_tz);
    }
}

// The options of the dated reports and the pictures only with them.
bool checkOptionScopes(BatchOptions& o, OptionError* error) {
    if ((o.date_given || o.today) && !o.report_given) o.report = BatchReport::Today;
    const bool dated = o.report == BatchReport::Today || o.report == BatchReport::Watch || o.report == BatchReport::Map ||
                       o.report == BatchReport::Sky;
    if ((o.date_given || o.today) && !dated) {
        return refuse(error, o.today ? JobOption::Today : JobOption::Date,
                      "--date and --today go with --report today, watch, map or sky");
    }
    if (o.today && o.report != BatchReport::Today) {
        return refuse(error, JobOption::Today, "--today goes with --report today: give the evening with --date YYYY-MM-DD");
    }
    if (o.days != 0 && !(o.report == BatchReport::Watch && o.date_given)) {
        return refuse(error, JobOption::Days, "--days goes with --report watch and --date YYYY-MM-DD");
    }
    if (o.map_resolution_deg != 0.0 && o.report != BatchReport::Map) {
        return refuse(error, JobOption::Resolution, "--resolution goes with --report map");
    }
    if (o.maps && o.format != BatchFormat::Html) {
        return refuse(error, JobOption::Maps, "--maps goes with --report chart --format html");
    }
    if (formatIsPicture(o.format) && o.report != BatchReport::Map && o.report != BatchReport::Sky &&
        o.report != BatchReport::Compare) {
        return refuse(error, JobOption::Format, "--format svg and png go only with --report map, sky or compare");
    }
    if (dated && o.date_am && o.report != BatchReport::Today) {
        return refuse(error, JobOption::Date, "an am date goes with --report today: give the evening as a civil date");
    }
    return true;
}

// --report today: a date, text or JSON.
bool checkTodayJob(BatchOptions& o, OptionError* error) {
    const JobOption year_option = yearOptionOf(o);
    if (!o.date_given && !o.today) return refuse(error, JobOption::Report, "--report today needs --date or --today");
    if (o.year_given || o.event != 0) {
        return refuse(error, year_option, "--report today takes its year from the date: leave out --year, --years and --event");
    }
    if (o.format != BatchFormat::Text && o.format != BatchFormat::Json) {
        return refuse(error, JobOption::Format, "--report today writes text or json only");
    }
    // Without a place the day is Jerusalem's, on its own clock.
    if (!o.sunset_place) {
        const Observer jerusalem = jerusalemObserver();
        o.sunset_place = true;
        o.sunset_long = jerusalem.longitude;
        o.sunset_lat = jerusalem.latitude;
        if (o.place_label.empty()) o.place_label = kTodayDefaultPlaceLabel;
        adoptZoneUnlessGiven(o, kTodayDefaultZone);
    }
    return true;
}

// --report watch: a place, and one year or a date.
bool checkWatchJob(BatchOptions& o, OptionError* error) {
    const JobOption year_option = yearOptionOf(o);
    if (!o.sunset_place) {
        return refuse(error, JobOption::Report,
                      "--report watch needs your place: give --place NAME, --observer LON,LAT or --sunset LON,LAT");
    }
    if (o.date_given == (o.year_given && !o.range)) {
        return refuse(error, JobOption::Report,
                      "--report watch needs one of --year Y (the evenings after each new moon) and --date YYYY-MM-DD");
    }
    if (o.range || o.event != 0) return refuse(error, year_option, "--report watch takes one year (--year Y) or --date");
    if (!formatIsTable(o.format)) return refuse(error, JobOption::Format, "--report watch writes text, csv or json only");
    return true;
}

// --report map and sky: an evening, svg or png.
bool checkPictureJob(BatchOptions& o, OptionError* error) {
    const JobOption year_option = yearOptionOf(o);
    const char* which = o.report == BatchReport::Map ? "--report map" : "--report sky";
    if (!o.date_given) return refuse(error, JobOption::Report, std::string(which) + " needs the evening: --date YYYY-MM-DD");
    if (o.year_given || o.event != 0) {
        return refuse(error, year_option, std::string(which) + " takes its evening from --date: leave out --year, --years and --event");
    }
    if (o.report == BatchReport::Sky && !o.sunset_place) {
        return refuse(error, JobOption::Report,
                      "--report sky needs your place: give --place NAME, --observer LON,LAT or --sunset LON,LAT");
    }
    if (!o.format_given) o.format = BatchFormat::Svg;
    if (!formatIsPicture(o.format)) return refuse(error, JobOption::Format, std::string(which) + " draws svg or png only");
    return true;
}

// --report compare: years, text, CSV or SVG.
bool checkCompareJob(BatchOptions& o, OptionError* error) {
    if (!o.year_given || o.event != 0) {
        return refuse(error, JobOption::Report, "--report compare needs its years: --years A..B (or --year Y)");
    }
    if (o.format != BatchFormat::Text && o.format != BatchFormat::Csv && o.format != BatchFormat::Svg) {
        return refuse(error, JobOption::Format, "--report compare writes text, csv or svg only");
    }
    return true;
}

// The reports of reckoned years: the year named, the formats each report takes, the clock of the user's place.
bool checkYearJob(BatchOptions& o, OptionError* error) {
    const JobOption year_option = yearOptionOf(o);
    if (!o.year_given && o.event == 0) {
        return refuse(error, JobOption::Year, "name the year with --year Y, --years A..B or --event N");
    }
    if (o.report == BatchReport::Confidence) {
        if (!formatIsTable(o.format)) {
            return refuse(error, JobOption::Report, "--report confidence writes text, csv or json only");
        }
        return true;
    }
    if (o.format == BatchFormat::Html) {
        if (o.report != BatchReport::Chart) return refuse(error, JobOption::Report, "--format html goes only with --report chart");
        const long long years = static_cast<long long>(o.last_year) - o.first_year + 1 -
                                (o.first_year < 0 && o.last_year > 0 ? 1 : 0);
        if (o.year_given && years > kHtmlMaxYears) {
            return refuse(error, year_option,
                          "--format html holds at most 10 years in one file, not " + std::to_string(years) +
                              ": split the range");
        }
        if (o.charset_given && o.charset_cp437) {
            return refuse(error, JobOption::Charset, "--format html is always UTF-8: leave out --charset cp437");
        }
    } else if (o.format != BatchFormat::Text && o.report != BatchReport::Months && o.report != BatchReport::HolyDays &&
               o.report != BatchReport::Times) {
        return refuse(error, JobOption::Report, "--format csv, json and ics go only with --report months, holydays or times");
    }
    if (o.report == BatchReport::Times && !o.sunset_place) {
        return refuse(error, JobOption::Report,
                      "--report times needs your place: give --sunset LON,LAT (and --tz AREA/CITY, or --zone HOURS)");
    }
    if (o.ics_timed && (o.report != BatchReport::HolyDays || o.format != BatchFormat::Ics || !o.sunset_place)) {
        return refuse(error, JobOption::IcsTimed,
                      "--ics-timed goes with --report holydays --format ics and your place (--sunset LON,LAT)");
    }
    if ((o.zone_given || o.dst || !o.tz.empty()) && !o.sunset_place) {
        return refuse(error, JobOption::Tz,
                      "--zone, --dst and --tz set the clock of local sunset times: give the place with --sunset LON,LAT");
    }
    if (!o.tz.empty() && (o.zone_given || o.dst)) {
        return refuse(error, JobOption::Tz,
                      "--tz takes the zone and daylight saving from the time-zone database: leave out --zone and --dst");
    }
    if (o.format == BatchFormat::Ics && o.year_given && (o.first_year < kIcsFirstYear || o.last_year > kIcsLastYear)) {
        return refuse(error, year_option, kIcsRangeText);
    }
    // Every year of the list lies before A.D. 1 except 34, 57 and 70.
    if (o.format == BatchFormat::Ics && o.event != 0 && preset_list[o.event - 1].year < kIcsFirstYear) {
        return refuse(error, JobOption::Event, kIcsRangeText);
    }
    return true;}

}  // namespace

const char* jobOptionName(JobOption option) { return rowOf(option).name; }
bool jobOptionTakesValue(JobOption option) { return rowOf(option).takes_value; }
bool isSingleValueOption(JobOption option) { return rowOf(option).single_value; }

const char* reportWord(BatchReport report) {
    for (const NamedReport& r : kReports) {
        if (r.report == report) return r.name;
    }
    return "months";
}

const char* formatWord(BatchFormat format) {
    for (const NamedFormat& f : kFormats) {
        if (f.format == format) return f.name;
    }
    return "text";
}

BatchOptions defaultJobOptions() {
    BatchOptions o{};
    o.action = BatchAction::Run;
    o.report = BatchReport::Months;
    o.format = BatchFormat::Text;
    o.serve_port = -1;
    return o;
}

bool setJobOption(BatchOptions& o, JobOption option, const char* value, OptionError* error) {
    const char* arg = value != nullptr ? value : "";
    if (option != JobOption::Serve && option != JobOption::Port && option != JobOption::Host &&
        option != JobOption::Help && option != JobOption::Version) {
        o.job_option_given = true;
    }
    switch (option) {
        case JobOption::Year:
        case JobOption::Years:
        case JobOption::Event:
            if (o.year_given || o.event != 0) return refuse(error, option, "give only one of --year, --years and --event");
            return option == JobOption::Event ? setEvent(o, arg, error) : setYears(o, option, arg, error);
        case JobOption::Report:
            for (const NamedReport& r : kReports) {
                if (std::strcmp(r.name, arg) == 0) {
                    o.report = r.report;
                    o.report_given = true;
                    return true;
                }
            }
            return refuse(error, option,
                          std::string("--report must be summary, newmoons, table, details, chart, months, holydays, "
                                      "times, confidence, watch, map, sky, today or compare, not '") + arg + "'");
        case JobOption::Format:
            for (const NamedFormat& f : kFormats) {
                if (std::strcmp(f.name, arg) == 0) {
                    o.format = f.format;
                    o.format_given = true;
                    return true;
                }
            }
            return refuse(error, option,
                          std::string("--format must be text, csv, json, ics, html, svg or png, not '") + arg + "'");
        case JobOption::Location:
            return setLocation(o, arg, error);
        case JobOption::Sunset:
            if (o.observer_given) return refuse(error, option, "give only one of --sunset and --observer");
            return setSunset(o, arg, error);
        case JobOption::Observer:
            if (o.sunset_place) return refuse(error, option, "give only one of --sunset and --observer");
            return setObserver(o, arg, error);
        case JobOption::Date:
            if (o.today) return refuse(error, option, "give only one of --date and --today");
            return setDate(o, arg, error);
        case JobOption::Today:
            if (o.date_given) return refuse(error, option, "give only one of --date and --today");
            o.today = true;
            return true;
        case JobOption::Days: {
            long long n = 0;
            if (!parseWholeNumber(arg, &n) || n < 1 || n > kMaxWatchDays) {
                return refuse(error, option, std::string("--days needs a number of evenings from 1 to 400, not '") + arg + "'");
            }
            o.days = static_cast<int>(n);
            return true;
        }
        case JobOption::Place:
            if (*arg == '\0' || std::strlen(arg) > kMaxPlaceNameBytes) {
                return refuse(error, option, "--place needs a place's name of at most 200 bytes, such as \"New York\"");
            }
            o.place_name = arg;
            return true;
        case JobOption::Resolution:
            if (!parseDecimal(arg, &o.map_resolution_deg) || o.map_resolution_deg < kMapFinestResolutionDeg ||
                o.map_resolution_deg > kMapCoarsestResolutionDeg) {
                return refuse(error, option, std::string("--resolution needs degrees from 0.1 to 10, not '") + arg + "'");
            }
            return true;
        case JobOption::Maps:
            o.maps = true;
            return true;
        case JobOption::Zone:
            if (!parseDecimal(arg, &o.zone) || std::fabs(o.zone) > kMaxZoneHours) {
                return refuse(error, option,
                              std::string("--zone needs hours east of Greenwich from -14 to 14, not '") + arg + "'");
            }
            o.zone_given = true;
            return true;
        case JobOption::Dst:
            o.dst = true;
            return true;
        case JobOption::Tz:
            return setTz(o, arg, error);
        case JobOption::NoShavuotCount:
            o.no_shavuot_count = true;
            return true;
        case JobOption::Jobs: {
            char* end = nullptr;
            errno = 0;
            const long n = std::strtol(arg, &end, 10);
            if (end == arg || *end != '\0' || errno != 0 || n < kMinJobs || n > kMaxJobs) {
                return refuse(error, option, std::string("--jobs must be a whole number from 1 to 256, not '") + arg + "'");
            }
            o.jobs = static_cast<int>(n);
            return true;
        }
        case JobOption::Charset:
            if (std::strcmp(arg, "utf8") == 0) {
                o.charset_cp437 = false;
            } else if (std::strcmp(arg, "cp437") == 0) {
                o.charset_cp437 = true;
            } else {
                return refuse(error, option, std::string("--charset must be utf8 or cp437, not '") + arg + "'");
            }
            o.charset_given = true;
            return true;
        case JobOption::IcsTimed:
            o.ics_timed = true;
            return true;
        case JobOption::Serve:
            o.serve_given = true;
            return true;
        case JobOption::Port: {
            long long port = 0;
            if (!parseWholeNumber(arg, &port) || port < 0 || port > kMaxPort) {
                return refuse(error, option,
                              std::string("--port needs a TCP port from 0 to 65535 (0: any free port), not '") + arg +
                                  "'");
            }
            o.serve_port = static_cast<int>(port);
            return true;
        }
        case JobOption::Host:
            if (*arg == '\0') return refuse(error, option, "--host needs an address such as 127.0.0.1 or ::1");
            o.serve_host = arg;
            return true;
        case JobOption::Criterion:
            if (!parseCriterion(arg, &o.criterion)) {
                return refuse(error, option, "--criterion must be " + criterionNameList() + ", not '" + arg + "'");
            }
            o.criterion_given = true;
            return true;
        case JobOption::DeltaTShift:
            if (!parseDecimal(arg, &o.delta_t_shift) || std::fabs(o.delta_t_shift) > kMaxDeltaTShift) {
                return refuse(error, option,
                              std::string("--delta-t-shift needs a number of sigmas from -5 to 5, not '") + arg + "'");
            }
            return true;
        case JobOption::Sightings:
            if (*arg == '\0') return refuse(error, option, "--sightings needs a file name");
            o.sightings = arg;
            return true;
        case JobOption::Help:
            o.action = BatchAction::Help;
            return true;
        case JobOption::Version:
            o.action = BatchAction::Version;
            return true;
    }
    return true;
}

bool jobNeedsGazetteer(const BatchOptions& o) {
    return (!o.place_name.empty() && !o.place_found) ||
           (o.location == kLocationUserPlace && !o.location_name.empty() && o.location_label.empty());
}

bool validateJobOptions(BatchOptions& o, OptionError* error) {
    if (!settleServe(o, error)) return false;
    if (o.action != BatchAction::Run) return true;
    if (!o.sightings.empty()) return checkSightingsJob(o, error);
    applyNamedPlace(o);
    if (!checkOptionScopes(o, error)) return false;
    switch (o.report) {
        case BatchReport::Today: return checkTodayJob(o, error);
        case BatchReport::Watch: return checkWatchJob(o, error);
        case BatchReport::Map:
        case BatchReport::Sky: return checkPictureJob(o, error);
        case BatchReport::Compare: return checkCompareJob(o, error);
        default: return checkYearJob(o, error);
    }
}
