// The pieces of the batch formats that are easy to get subtly wrong: CSV
// quoting, iCalendar folding, escaping and Gregorian dates, JSON strings,
// offsets and sunset rounding, the command line, the zone database and the
// sunset cell's zone rule.
#include <gtest/gtest.h>

#include "support/parse_options.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "chart/sunset_cell.h"
#include "platform/console.h"
#include "jobs/batch_year.h"
#include "writers/field_text.h"
#include "cli/batch_options.h"
#include "writers/csv_writer.h"
#include "writers/ics_writer.h"
#include "writers/json_writer.h"
#include "records/program.h"
#include "time/time_zone_rule.h"
#include "support/harness.h"

namespace {

TEST(BatchFormatsCsv, FieldsAreQuotedOnlyWhenTheyMustBe) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Jerusalem", "Jerusalem"},
        {"", ""},
        {" leading and trailing ", " leading and trailing "},
        {"Tell ed-Dab'a, Egypt (Goshen)", "\"Tell ed-Dab'a, Egypt (Goshen)\""},
        {"say \"q\"", "\"say \"\"q\"\"\""},
        {"\"", "\"\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\nonly", "\"lf\nonly\""},
        {"cr\ronly", "\"cr\ronly\""},
    };
    for (const Case& c : cases) EXPECT_EQ(csvField(c.in), c.out) << c.in;
}

// Unfolding (removing every CRLF followed by one space) gives the line back.
std::string unfold(const std::string& folded) {
    std::string out;
    for (size_t i = 0; i < folded.size(); ++i) {
        if (folded.compare(i, 3, "\r\n ") == 0) {
            i += 2;
            continue;
        }
        out += folded[i];
    }
    return out;
}

std::vector<std::string> physicalLines(const std::string& folded) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at = folded.find("\r\n"); at != std::string::npos; at = folded.find("\r\n", from)) {
        lines.push_back(folded.substr(from, at - from));
        from = at + 2;
    }
    EXPECT_EQ(from, folded.size()) << "text after the last CRLF";
    return lines;
}

TEST(BatchFormatsIcs, FoldingKeepsEveryLineWithin75OctetsAndUnfoldsBack) {
    const std::string ascii74(74, 'a');
    const std::string two_byte = "\xc3\xa9";      // é
    const std::string three_byte = "\xe2\x96\x92";  // ▒
    struct Case {
        std::string line;
        size_t physical;  // number of physical lines expected
    };
    const std::vector<Case> cases = {
        {"", 1},
        {"SUMMARY:Passover", 1},
        {std::string(75, 'x'), 1},
        {std::string(76, 'x'), 2},
        {std::string(75 + 74, 'x'), 2},
        {std::string(75 + 74 + 1, 'x'), 3},
        // A multi-byte character across the 75th octet moves whole to the next line.
        {ascii74 + two_byte + "tail", 2},
        {ascii74 + three_byte + three_byte, 2},
        {std::string(73, 'b') + three_byte + std::string(100, 'c'), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.size());
        const std::string folded = icsFoldLine(c.line);
        ASSERT_GE(folded.size(), 2u);
        EXPECT_EQ(folded.substr(folded.size() - 2), "\r\n");
        const std::vector<std::string> lines = physicalLines(folded);
        EXPECT_EQ(lines.size(), c.physical);
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_LE(lines[k].size(), 75u);
            if (k > 0) {
                ASSERT_FALSE(lines[k].empty());
                EXPECT_EQ(lines[k][0], ' ');
                // never starts inside a UTF-8 sequence
                ASSERT_GE(lines[k].size(), 2u);
                EXPECT_NE(static_cast<unsigned char>(lines[k][1]) & 0xC0, 0x80);
            }
        }
        EXPECT_EQ(unfold(folded), c.line + "\r\n");
    }
}

TEST(BatchFormatsIcs, TextEscapingAndGregorianDates) {
    EXPECT_EQ(icsEscapeText("a,b;c\\d\ne"), "a\\,b\\;c\\\\d\\ne");
    EXPECT_EQ(icsEscapeText("plain text"), "plain text");
    struct Case {
        int32_t day_number;
        const char* date;
    };
    const Case cases[] = {
        {2451545, "20000101"},  // J2000
        {2299161, "15821015"},  // first Gregorian day
        {2299160, "15821014"},  // 4 October 1582 Julian is 14 October proleptic Gregorian
        {1721426, "00010101"},  // 1 January A.D. 1, proleptic Gregorian
        {1733560, "00340323"},  // 25 March A.D. 34 Julian, two days later than Gregorian
        {2460780, "20250414"},
        {1721425, ""},          // 1 B.C.: outside four-digit iCalendar years
        {5373484, "99991231"},
        {5373485, ""},          // 1 January A.D. 10000
    };
    for (const Case& c : cases) EXPECT_EQ(icsDate(c.day_number), c.date) << c.day_number;
}

TEST(BatchFormatsJson, StringsAreEscaped) {
    EXPECT_EQ(jsonString("Jerusalem"), "\"Jerusalem\"");
    EXPECT_EQ(jsonString("Tell ed-Dab'a, Egypt"), "\"Tell ed-Dab'a, Egypt\"");
    EXPECT_EQ(jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(jsonString("tab\tnl\ncr\r"), "\"tab\\tnl\\ncr\\r\"");
    EXPECT_EQ(jsonString(std::string("\x01\x1f", 2)), "\"\\u0001\\u001f\"");
    EXPECT_EQ(jsonString("\xe2\x96\x92"), "\"\xe2\x96\x92\"");  // UTF-8 passes through
}

TEST(BatchFormatsFields, DatesOffsetsClocksAndNumbers) {
    EXPECT_EQ(civilDateText(CivilDay{34, 3, 22, 1, 0}), "34-03-22");
    EXPECT_EQ(civilDateText(CivilDay{-1632, 4, 5, 0, 0}), "-1632-04-05");
    EXPECT_EQ(civilDateText(CivilDay{2025, 12, 31, 0, 0}), "2025-12-31");
    // CSV and JSON: ISO 8601, astronomical years of four digits at least,
    // and the calendar of the date from its day number.
    struct IsoCase {
        CivilDay day;
        const char* iso;
        const char* calendar;
    };
    const IsoCase iso[] = {
        {{30, 3, 25, 0, 1732098}, "0030-03-25", "Julian"},
        {{-587, 3, 25, 0, 1507231}, "-0586-03-25", "Julian"},
        {{-1, 3, 25, 0, 1721138}, "0000-03-25", "Julian"},
        {{1, 1, 1, 0, 1721424}, "0001-01-01", "Julian"},
        {{-2490, 4, 2, 0, 812131}, "-2489-04-02", "Julian"},
        {{1582, 10, 4, 0, 2299160}, "1582-10-04", "Julian"},
        {{1582, 10, 15, 0, 2299161}, "1582-10-15", "Gregorian"},
        {{29300, 3, 20, 0, 12423000}, "29300-03-20", "Gregorian"},
    };
    for (const IsoCase& c : iso) {
        EXPECT_EQ(isoDateText(c.day), c.iso);
        EXPECT_STREQ(calendarText(c.day), c.calendar) << c.iso;
    }
    EXPECT_STREQ(weekdayText(4), "THR");
    EXPECT_STREQ(weekdayText(7), "");
    const std::pair<double, const char*> offsets[] = {
        {2.0, "+02:00"}, {-5.0, "-05:00"}, {5.5, "+05:30"}, {-9.5, "-09:30"}, {5.75, "+05:45"}, {0.0, "+00:00"},
        {2.0 + 20.9 / 60, "+02:21"},  // local mean time of Jerusalem, rounded to the minute
    };
    for (const auto& [h, text] : offsets) EXPECT_EQ(utcOffsetText(h), text) << h;
    EXPECT_EQ(sunsetClockText(ClockTime{18, 59, 30.0}), "19:00");
    EXPECT_EQ(sunsetClockText(ClockTime{18, 59, 29.9}), "18:59");
    EXPECT_EQ(sunsetClockText(ClockTime{23, 59, 45.0}), "00:00");
    EXPECT_EQ(clockText(ClockTime{7, 5, 59.99}), "07:05:59");
    // Seconds that reached 60 in a rounding carry into the minute and hour.
    EXPECT_EQ(clockText(ClockTime{7, 59, 60.0}), "08:00:00");
    EXPECT_EQ(clockText(ClockTime{23, 59, 60.0}), "23:59:59");
    EXPECT_EQ(numberText(-0.4928853, 6), "-0.492885");
    EXPECT_EQ(numberText(std::nan(""), 3), "");
    EXPECT_EQ(ratingText(' '), "");
    EXPECT_EQ(ratingText('Z'), "Z");
    const ClockTime c = clockOfHours(16.5 + 30.0 / 3600.0);
    EXPECT_EQ(c.h, 16);
    EXPECT_EQ(c.m, 30);
    EXPECT_NEAR(c.s, 30.0, 1e-6);
}

TEST(BatchFormatsFields, NumbersAreWrittenAsPrintfWritesThem) {
    // numberText is printf's "%.*f" (C locale) as far as 63 characters:
    // exact ties round to even, a negative value that rounds to zero keeps
    // its sign, and so does -0.
    const double kInf = std::numeric_limits<double>::infinity();
    const double values[] = {0.0,       -0.0,     0.5,        1.5,        2.5,         -2.5,
                             0.125,     0.375,    -0.0625,    0.0004999,  -0.0004999,  -0.0005,
                             1e-300,    5e-324,   123.4565,   2461100.5,  2451545.000000500, -0.4928853,
                             99.9995,   -99.9995, 1e15 + 0.5, 1e21,       -1.25e56,    1.7976931348623157e308,
                             0.1 + 0.2, 1.0 / 3.0};
    for (const double v : values) {
        for (const int decimals : {0, 1, 2, 3, 6, 9, 17, 100, -1}) {
            char want[64];
            std::snprintf(want, sizeof want, "%.*f", decimals, v);
            EXPECT_EQ(numberText(v, decimals), want) << v << " " << decimals;
        }
    }
    EXPECT_EQ(numberText(kInf, 3), "");
    EXPECT_EQ(numberText(-kInf, 3), "");
}

TEST(BatchFormatsOptions, AcceptedCommandLines) {
    BatchOptions o{};
    std::string error;
    ASSERT_EQ(parse({"--year", "-1632"}, &o, &error), 0) << error;
    EXPECT_EQ(o.first_year, -1632);
    EXPECT_EQ(o.last_year, -1632);
    EXPECT_FALSE(o.range);
    EXPECT_EQ(o.report, BatchReport::Months);
    EXPECT_EQ(o.format, BatchFormat::Text);
    EXPECT_EQ(o.location, 0);

    ASSERT_EQ(parse({"--years=-2489..29299", "--report", "holydays", "--format=json"}, &o, &error), 0) << error;
    EXPECT_EQ(o.first_year, -2489);
    EXPECT_EQ(o.last_year, 29299);
    EXPECT_TRUE(o.range);
    EXPECT_EQ(o.report, BatchReport::HolyDays);
    EXPECT_EQ(o.format, BatchFormat::Json);

    ASSERT_EQ(parse({"--event", "43", "--location", "north-rephidim", "--sunset", "-74.5,40.25", "--zone", "-5",
                     "--dst", "--no-shavuot-count", "--charset", "cp437", "--report", "chart"},
                    &o, &error),
              0)
        << error;
    EXPECT_EQ(o.event, 43);
    EXPECT_EQ(o.location, 5);
    EXPECT_TRUE(o.sunset_place);
    EXPECT_DOUBLE_EQ(o.sunset_long, -74.5);
    EXPECT_DOUBLE_EQ(o.sunset_lat, 40.25);
    EXPECT_DOUBLE_EQ(o.zone, -5.0);
    EXPECT_TRUE(o.dst);
    EXPECT_TRUE(o.no_shavuot_count);
    EXPECT_TRUE(o.charset_cp437);
    EXPECT_EQ(o.report, BatchReport::Chart);

    ASSERT_EQ(parse({"--year", "2025", "--sunset", "35.2,31.78", "--tz", "Asia/Jerusalem"}, &o, &error), 0) << error;
    EXPECT_EQ(o.tz, "Asia/Jerusalem");
    // The events of A.D. 34, 57 and 70 fit an iCalendar.
    ASSERT_EQ(parse({"--event", "22", "--format", "ics", "--report", "holydays"}, &o, &error), 0) << error;
    EXPECT_EQ(o.event, 22);
    ASSERT_EQ(parse({"--help"}, &o, &error), 0);
    EXPECT_EQ(o.action, BatchAction::Help);

    const std::pair<const char*, int16_t> places[] = {{"jerusalem", 1}, {"goshen", 3}, {"near-rephidim", 4},
                                                      {"north-rephidim", 5}, {"nebo", 6}, {"babylon", 7},
                                                      {"shushan", 8}, {"Jerusalem", 0}, {"", 0}};
    for (const auto& [name, index] : places) EXPECT_EQ(batchLocationIndex(name), index) << name;
}

TEST(BatchFormatsOptions, RefusedCommandLinesNameTheProblem) {
    struct Case {
        std::vector<std::string> args;
        const char* mention;  // a word the one-line reason must contain
    };
    const std::vector<Case> cases = {
        {{"--year", "0"}, "out of range"},
        {{"--year", "-2490"}, "2489 B.C."},
        {{"--year", "53995"}, "29299"},
        // Past the last reckonable year: the range and the reason.
        {{"--year", "29300"}, "equinox can no longer be found"},
        {{"--years", "29000..29300"}, "equinox can no longer be found"},
        {{"--year", "99999999999999999999"}, "whole year"},
        {{"--year", " 5"}, "whole year"},
        {{"--years", "1..0"}, "A..B"},
        {{"--years", "0..5"}, "out of range"},
        {{"--years", "5"}, "A..B"},
        {{"--years", "5..6..7"}, "A..B"},
        {{"--event", "51"}, "cannot run alone"},
        {{"--event", "56"}, "1 to 55"},
        {{"--year", "5", "--event", "3"}, "only one"},
        {{"--year", "5", "--format", "json", "--report", "details"}, "months"},
        {{"--year", "10000", "--format", "ics"}, "9998"},
        {{"--year", "5", "--sunset", "1,inf"}, "LON,LAT"},
        {{"--year", "5", "--sunset", "0x10,5"}, "LON,LAT"},
        {{"--year", "5", "--sunset", "10,95"}, "-90..90"},
        {{"--year", "5", "--sunset", "1,2", "--zone", "15"}, "-14 to 14"},
        {{"--year", "5", "--dst"}, "--sunset"},
        {{"--year", "5", "--sunset", "1,2", "--tz", "Europe/../../etc/passwd"}, "zone name"},
        {{"--year", "5", "--sunset", "1,2", "--tz", "Europe/Nowhere_Town"}, "no zone"},
        {{"--year", "5", "--sunset", "1,2", "--tz", "Europe/London", "--zone", "1"}, "leave out"},
        {{"--year"}, "needs a value"},
        {{"--yearly", "5"}, "unknown option"},
        {{"-y", "5"}, "unknown option"},
        {{"--year", "5", "more"}, "unexpected argument"},
        {{"--report", "summary"}, "name the year"},
        {{"--years", "-2490..5"}, "out of range"},
        {{"--year", "29300"}, "29299"},
        {{"--years", "29299..53994"}, "29299"},
        {{"--year", "12abc"}, "whole year"},
        {{"--event", "20"}, "cannot run alone"},
        {{"--event", "0"}, "1 to 55"},
        {{"--report", "calendar", "--year", "5"}, "--report must be"},
        {{"--format", "xml", "--year", "5"}, "--format must be"},
        {{"--format", "csv", "--report", "chart", "--year", "5"}, "go only with"},
        {{"--format", "ics", "--year", "-5"}, "9998"},
        {{"--location", "12", "--year", "5"}, "jerusalem, goshen, near-rephidim, north-rephidim, nebo, babylon or shushan"},
        {{"--location", "12,95", "--year", "5"}, "-90..90"},
        {{"--date", "2026-02-29"}, "no such day"},
        {{"--date", "am6166-00-01"}, "1 to 13"},
        {{"--date", "am6166-01-31"}, "1 to 30"},
        {{"--date", "2026-13-01"}, "no such day"},
        {{"--date", "2026-1-5"}, "YYYY-MM-DD"},
        {{"--date", "2026-01-05T24:00"}, "00:00 to 23:59"},
        {{"--date", "2026-01-05", "--today"}, "only one of --date and --today"},
        {{"--date", "2026-01-05", "--report", "months"}, "go with --report today"},
        {{"--date", "2026-01-05", "--year", "2026"}, "leave out --year"},
        {{"--report", "watch", "--year", "2026"}, "needs your place"},
        {{"--report", "watch", "--observer", "1,2", "--year", "2026", "--date", "2026-01-05"}, "one of --year Y"},
        {{"--report", "map", "--date", "2026-01-05", "--resolution", "0.05"}, "0.1 to 10"},
        {{"--report", "map", "--date", "2026-01-05", "--resolution", "11"}, "0.1 to 10"},
        {{"--report", "map", "--date", "2026-01-05", "--format", "csv"}, "svg or png"},
        {{"--report", "map", "--year", "2026"}, "needs the evening"},
        {{"--report", "sky", "--date", "2026-01-05"}, "needs your place"},
        {{"--report", "compare", "--date", "2026-01-05"}, "go with --report today"},
        {{"--observer", "1,2,99999", "--report", "watch", "--year", "5"}, "-500 to 9000"},
        {{"--observer", "1,2", "--sunset", "1,2", "--report", "watch", "--year", "5"}, "only one of --sunset and --observer"},
        {{"--year", "5", "--format", "svg"}, "map, sky or compare"},
        {{"--sunset", "1;2", "--year", "5"}, "LON,LAT"},
        {{"--zone", "3", "--year", "5"}, "--sunset"},
        {{"--sunset", "1,2", "--tz", "../../etc/passwd", "--year", "5"}, "zone name"},
        {{"--sunset", "1,2", "--tz", "/etc/localtime", "--year", "5"}, "zone name"},
        {{"--sunset", "1,2", "--tz", "Mars/Olympus_Mons", "--year", "5"}, "no zone"},
        {{"--sunset", "1,2", "--tz", "Asia/Jerusalem", "--dst", "--year", "5"}, "leave out"},
        {{"--sunset", "1,2", "--tz", "right/Asia/Jerusalem", "--year", "5"}, "leap seconds"},
        {{"--charset", "latin1", "--year", "5"}, "utf8 or cp437"},
        {{"--year", "5", "--year", "6"}, "only one"},
        // A value given twice is refused like a second year.
        {{"--year", "5", "--report", "months", "--report", "holydays"}, "--report only once"},
        {{"--year", "5", "--format", "csv", "--format", "json"}, "--format only once"},
        {{"--year", "5", "--location", "nebo", "--location", "nebo"}, "--location only once"},
        {{"--year", "5", "--sunset", "1,2", "--sunset", "3,4"}, "--sunset only once"},
        {{"--year", "5", "--sunset", "1,2", "--zone", "1", "--zone", "2"}, "--zone only once"},
        {{"--year", "5", "--sunset", "1,2", "--tz", "Asia/Jerusalem", "--tz", "Europe/London"}, "--tz only once"},
        {{"--year", "5", "--charset", "utf8", "--charset", "cp437"}, "--charset only once"},
        {{"--bogus"}, "unknown option"},
        {{"--serve", "--year", "5"}, "--serve takes only"},
        {{"--year", "5", "--port", "80"}, "go with --serve"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        BatchOptions o{};
        std::string error;
        const int status = parse(c.args, &o, &error);
        EXPECT_EQ(status, 2) << shown;
        EXPECT_NE(error.find(c.mention), std::string::npos) << shown << ": " << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

TEST(BatchFormatsOptions, ZoneNamesCannotLeaveTheDatabase) {
    const std::pair<const char*, bool> names[] = {
        {"Asia/Jerusalem", true},   {"America/Argentina/Buenos_Aires", true}, {"Etc/GMT+5", true},
        {"EST5EDT", true},          {"UTC", true},                             {"/etc/passwd", false},
        {"../etc/passwd", false},   {"Asia/../../etc/passwd", false},          {"Asia/./Jerusalem", false},
        {"Asia//Jerusalem", false}, {"Asia/Jerusalem/", false},                {"", false},
        {"Asia/Jeru salem", false}, {"zone.tab", false},                       {"Asia\\Jerusalem", false},
        {"Asia/Jerusalem;rm", false},
    };
    for (const auto& [name, ok] : names) EXPECT_EQ(tzNameIsWellFormed(name), ok) << name;
    EXPECT_TRUE(zoneExistsInDatabase("Asia/Jerusalem"));
    EXPECT_FALSE(zoneExistsInDatabase("Asia"));         // a folder
    EXPECT_FALSE(zoneExistsInDatabase("Asia/Atlantis"));  // no such file
}

TEST(BatchFormatsZone, OffsetsFollowTheRulesOfThePlaceAndYear) {
    const std::shared_ptr<const ZoneRule> zone = ZoneRule::find("America/New_York");
    ASSERT_NE(zone, nullptr);
    struct Case {
        double jd_ut;
        double offset;
        bool dst;
    };
    const Case cases[] = {
        {2460676.5, -5.0, false},  // 1 January 2025 0h UT
        {2460857.5, -4.0, true},   // 1 July 2025
        {2460744.25, -4.0, true},  // 9 March 2025 18h UT: after the change (7h UT)
        {2460743.75, -5.0, false}, // 9 March 2025 6h UT: before it
        {2415020.5, -5.0, false},  // 1 January 1900
    };
    for (const Case& c : cases) {
        double offset = 0.0;
        bool dst = true;
        ASSERT_TRUE(zone->offsetAt(c.jd_ut, &offset, &dst)) << c.jd_ut;
        EXPECT_DOUBLE_EQ(offset, c.offset) << c.jd_ut;
        EXPECT_EQ(dst, c.dst) << c.jd_ut;
    }
    double offset = 0.0;
    bool dst = false;
    EXPECT_FALSE(zone->offsetAt(std::nan(""), &offset, &dst));
    EXPECT_FALSE(zone->offsetAt(1.0e15, &offset, &dst));
}

// The sunset cell takes the offset and the daylight-saving label from the
// zone rule when one is set, instead of time_zone and dst.
double rule_offset = 0.0;
bool rule_dst = false;
bool fakeRule(double, double* offset, bool* dst) {
    *offset = rule_offset;
    *dst = rule_dst;
    return true;
}
bool refusingRule(double, double*, bool*) { return false; }

TEST(BatchFormatsZone, SunsetCellUsesTheZoneRule) {
    Program p;
    UserPlace& place = p.session.place;
    place.sunset_long = 35.2;
    place.sunset_lat = 31.78;
    place.sunset_place_entered = true;
    p.year.mnths[0].jd = 2460857.2;  // an evening in July 2025
    auto cell = [&p](int16_t day) {
        std::string out;
        runCaptured("", [&p, day] {
            ChartContext cx = chartContextOf(p);
            sunsetCell(cx, 0, day);
        }, &out);
        return out;
    };
    place.time_zone = 3.0;
    place.dst = 0;
    const std::string fixed = cell(1);  // "h:mm ST " at UT+3
    place.sunset_zone_rule = fakeRule;
    rule_offset = 3.0;
    rule_dst = true;
    const std::string ruled = cell(1);
    ASSERT_EQ(fixed.size(), 9u);
    ASSERT_EQ(ruled.size(), 9u);
    EXPECT_EQ(fixed.substr(0, 5), ruled.substr(0, 5));  // same clock, the rule's offset
    EXPECT_EQ(fixed.substr(5), " ST ");
    EXPECT_EQ(ruled.substr(5), " DST");
    rule_offset = 2.0;
    rule_dst = false;
    const std::string earlier = cell(1);
    EXPECT_NE(earlier.substr(0, 5), fixed.substr(0, 5));
    EXPECT_EQ(earlier.substr(5), " ST ");
    place.sunset_zone_rule = refusingRule;
    EXPECT_EQ(cell(1), std::string(9, ' '));
    // A fresh session has no zone rule.
    EXPECT_EQ(Session().place.sunset_zone_rule, nullptr);
}

// Batch mode makes "pause" and "cls" silent; muting drops screen output
// but not standard error; both are off again after resetConsole.
TEST(BatchFormatsConsole, BatchModeAndMuting) {
    std::string out;
    runCaptured("", [] {
        setConsoleBatchMode(true);
        conPuts("a");
        pauseConsole();
        cls();
        setConsoleMuted(true);
        conPrintf("%s", "hidden");
        putGlyph(179);
        conErrorf("to stderr\n");
        setConsoleMuted(false);
        conPuts("b");
    }, &out);
    EXPECT_EQ(out, "ab");
    EXPECT_EQ(consoleErrorTake(), "to stderr\n");
    resetConsole();
    runCaptured("", [] { pauseConsole(); }, &out);
    EXPECT_EQ(out, "Press any key to continue . . . \n");
}

}  // namespace
