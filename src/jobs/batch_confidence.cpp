// The confidence report: the year as asked and its variants, reckoned one
// after another from fresh programs, compared month by month.
#include "jobs/batch_confidence.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>

#include "jobs/program_year.h"
#include "reports/new_moon_list.h"
#include "year/sighting_chance.h"
#include "platform/console.h"
#include "writers/field_text.h"
#include "writers/csv_writer.h"
#include "writers/json_writer.h"
#include "writers/text_writer.h"
#include "records/program.h"
#include "time/delta_t.h"

namespace {

// Offsets added to the Delta T shift the job asked for, not absolute shifts. Zero is absent
// because the base run already covers it. They are whole numbers because the labels and column
// heads cast the difference to an int. The text report's wording "within two sigma" matches the
// outermost steps, so the two change together.
constexpr double kDeltaTSteps[] = {-2.0, -1.0, 1.0, 2.0};
constexpr Criterion kCompared[] = {Criterion::kHalvenor, Criterion::kYallop, Criterion::kOdeh};
constexpr double kJ2000 = 2451545.0;
constexpr double kDaysPerJulianYear = 365.25;

// Reduces a reckoned program to what the comparison needs, so that the Program can be dropped
// afterwards. With reckoned false, p is not read at all, but the criterion and shift are still
// filled in, so a failed variant keeps its identity.
ConfidenceRun runOf(const BatchOptions& v, const Program& p, bool reckoned) {
    ConfidenceRun run;
    run.criterion = v.criterion;
    run.delta_t_shift = v.delta_t_shift;
    run.reckoned = reckoned;
    if (!reckoned) return run;
    run.month_count = p.year.month_count;
    // The cap keeps the loop below from writing more than kConfidenceMonths entries of day1.
    if (run.month_count > kConfidenceMonths) run.month_count = kConfidenceMonths;
    // Julian dates turn over at noon, so adding 0.5 before truncating gives the number of the
    // civil day. An evening at 2451545.25 (18h UT) becomes 2451545.75, is cut to 2451545, and day
    // 1 is 2451546.
    for (int k = 0; k < run.month_count; ++k) {
        // Day 1 is the daylight date after the accepted evening.
        run.day1[k] = static_cast<int32_t>(std::trunc(p.year.mnths[k].jd + 0.5)) + 1;
    }
    return run;
}

// A margin from the criterion's limit: empty for no value (Z, none recorded).
std::string marginText(double value, char rating, Criterion c) {
    // The empty string carries "no margin" to each output: blank brackets in the text, an empty
    // CSV field, null in the JSON. The isfinite test also stops a NaN or infinity whose rating
    // looks normal, which JSON could not hold as a number.
    if (rating == ' ' || rating == 'Z' || !std::isfinite(value)) return "";
    // Positive when the value lies above the limit, negative below: 0.300 against a limit of 0.100
    // leaves a margin of 0.200.
    return numberText(value - criterionLimit(c), 3);
}

std::string valueText(double value, char rating) { return qText(value, rating); }

// The sighting chances rest on bands of Yallop's q: none under Odeh's V.
bool hasSightingChance(Criterion c) { return c == Criterion::kHalvenor || c == Criterion::kYallop; }

// The sighting chance of a month as every output writes it.
std::string sightingText(const BatchMonthRow& row, Criterion c) {
    if (!hasSightingChance(c)) return "";
    return sightingChanceText(sightingChance(row.q, row.q_prev, row.rating));
}

// The month as the months CSV and JSON name it: "IV SHOSHANNIM".
std::string monthText(const BatchMonthRow& row) { return std::string(row.numeral) + " " + row.name; }

// Names a variant by what sets it apart from the base. For Delta T that is the difference of the
// shifts, not the shift itself: base 1 and variant 3 give "dt_plus2", base 1 and variant -1 give
// "dt_minus2".
std::string variantLabel(const ConfidenceShift& s, const ConfidenceRun& base, bool delta_t) {
    if (delta_t) {
        const double k = s.delta_t_shift - base.delta_t_shift;
        return std::string(k < 0 ? "dt_minus" : "dt_plus") + std::to_string(static_cast<int>(std::fabs(k)));
    }
    std::string name = criterionName(s.criterion);
    // Only the CSV header reaches this branch, where hyphens become underscores in the column
    // names. The JSON uses criterionName unchanged as its key, so a hyphenated criterion is
    // spelled differently in the two formats.
    for (char& ch : name) {
        if (ch == '-') ch = '_';
    }
    return name;
}

// "--" means the variant has no such month, which is not the same as "0", a month that did not
// move. Zero is handled apart because %+d would print it as "+0"; a day later prints "+1".
std::string shortMove(const ConfidenceShift& s) {
    if (!s.present) return "--";
    if (s.days == 0) return "0";
    char t[16];
    std::snprintf(t, sizeof t, "%+d", s.days);
    return t;
}

std::string yearHeading(const ConfidenceYear& y, const BatchOptions& o) {
    std::string h = "Confidence of the month starts of " + civilYearText(y.base.year) + " (" +
                    std::to_string(y.base.am) + " A.M.)";
    // An empty variant text means default criterion and no shift, and so selects the other
    // wording.
    const std::string variant = reckoningVariantText(o);
    h += variant.empty() ? ", reckoned with the program's own criterion" : ", reckoned with " + variant;
    return h;
}

void writeText(const ConfidenceYear& y, const BatchOptions& o) {
    // Holds only the criterion and the shift that the labels are measured from; the month count
    // stays 0 and no day is filled in. The values are given by position, so the order of the
    // fields in ConfidenceRun matters here and in the CSV and JSON writers.
    const ConfidenceRun base{o.criterion, o.delta_t_shift, true, 0, {}};
    std::string t = yearHeading(y, o) + "\n";
    char line[512];
    std::snprintf(line, sizeof line, "Delta T sigma at month I: %.0f s. Day 1 under each variant, days from the first column.\n",
                  y.delta_t_sigma);
    t += line;
    t += "Q and Q-1: the deciding evening and the evening before, with their margin from the limit ";
    t += numberText(criterionLimit(o.criterion), 3) + ".\n";
    t += "VERDICT: the reckoning's certainty, whether day 1 moves under Delta T within two sigma or another\n"
         "criterion. SIGHTING CHANCE: the observation's, how often a crescent of this q was first seen a day\n"
         "later (+1) or of the Q-1 evening's a day earlier (-1) in 295 observations (Schaefer and Doggett).\n"
         "The two measure different things: a firm month can still be seen a day later.\n\n";
    t += "MONTH           DAY 1        ";
    // The column heads come from the first month alone, while each row prints its own lists. The
    // table lines up only if the months carry the same variants in the same order. A year without
    // months gets no variant columns.
    if (!y.months.empty()) {
        for (const ConfidenceShift& s : y.months.front().delta_t) {
            // The head shows the distance from the base shift, so base 0.5 and variant -1.5 read
            // "-2s". The widths, 5 here and 7 for the criteria, must equal those used for the
            // cells in the rows below.
            std::snprintf(line, sizeof line, "%-5s", (std::string(s.delta_t_shift - base.delta_t_shift < 0 ? "-" : "+") +
                                                      std::to_string(static_cast<int>(std::fabs(s.delta_t_shift - base.delta_t_shift))) + "s").c_str());
            t += line;
        }
        for (const ConfidenceShift& s : y.months.front().criteria) {
            std::snprintf(line, sizeof line, "%-7s", criterionName(s.criterion));
            t += line;
        }
    }
    t += "Q        (MARGIN)  Q-1      (MARGIN)  SIGHTING CHANCE                       VERDICT\n";
    for (const MonthConfidence& m : y.months) {
        // month_no counts from 1 and the array from 0. The same step is taken in the CSV and JSON
        // writers and in markMonthCertainty.
        const BatchMonthRow& row = y.base.months[m.month_no - 1];
        std::snprintf(line, sizeof line, "%-4s %-10s %-12s ", row.numeral, row.name, civilDateText(row.day1).c_str());
        t += line;
        for (const ConfidenceShift& s : m.delta_t) {
            std::snprintf(line, sizeof line, "%-5s", shortMove(s).c_str());
            t += line;
        }
        for (const ConfidenceShift& s : m.criteria) {
            std::snprintf(line, sizeof line, "%-7s", shortMove(s).c_str());
            t += line;
        }
        const std::string q = valueText(row.q, row.rating) + " " + ratingText(row.rating);
        const std::string qm = marginText(row.q, row.rating, o.criterion);
        // For an evening rated Z the letter stands alone, without a value, and marginText leaves
        // its brackets blank.
        const std::string p = row.rating_prev == 'Z' ? "Z" : valueText(row.q_prev, row.rating_prev) + " " + ratingText(row.rating_prev);
        const std::string pm = marginText(row.q_prev, row.rating_prev, o.criterion);
        // The %6s pads an empty margin to six blanks inside the brackets, so rows without a margin
        // keep the columns in place.
        std::snprintf(line, sizeof line, "%-8s (%6s)  %-8s (%6s)  %-36s  %s\n", q.c_str(), qm.c_str(), p.c_str(),
                      pm.c_str(), sightingText(row, o.criterion).c_str(), confidenceVerdictText(m).c_str());
        t += line;
    }
    const ConfidenceCounts c = countConfidence(y.months);
    std::snprintf(line, sizeof line, "\n%d months: %d firm, %d Delta T sensitive, %d criterion sensitive.\n\n", c.months,
                  c.firm, c.delta_t_sensitive, c.criterion_sensitive);
    t += line;
    conPuts(t.c_str());
}

std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += csvField(fields[i]);
    }
    return line + "\r\n";
}

// The order here must mirror the order in which writeCsv pushes its fields: nine fixed columns,
// the Delta T variants, the criteria, then the ten closing columns. Nothing checks the two against
// each other, so a column added in one place has to be added in the other.
std::vector<std::string> csvHeader(const ConfidenceYear& y, const ConfidenceRun& base) {
    std::vector<std::string> h = {"year", "am", "criterion", "delta_t_shift", "delta_t_sigma_s", "month_no", "month",
                                  "day1_date", "day1_calendar"};
    if (!y.months.empty()) {
        for (const ConfidenceShift& s : y.months.front().delta_t) h.push_back("day1_" + variantLabel(s, base, true));
        for (const ConfidenceShift& s : y.months.front().criteria) h.push_back("day1_" + variantLabel(s, base, false));
    }
    for (const char* c : {"q", "rating", "q_margin", "q_prev", "rating_prev", "q_prev_margin", "delta_t_sensitive",
                          "criterion_sensitive", "verdict", "sighting_chance"}) {
        h.emplace_back(c);
    }
    return h;
}

// The move is counted from the base run's day 1, so base day 2451546 with a move of -1 gives the
// date of day 2451545. A month missing from the variant gives an empty field, not the base date.
std::string dateOrEmpty(const ConfidenceShift& s, int32_t base_day1) {
    if (!s.present) return "";
    return isoDateText(civilDayOf(base_day1 + s.days));
}

// The caller asks for the header only with the first year written, so a range of years forms one
// table.
void writeCsv(const ConfidenceYear& y, const BatchOptions& o, bool header) {
    const ConfidenceRun base{o.criterion, o.delta_t_shift, true, 0, {}};
    std::string t;
    if (header) t += csvLine(csvHeader(y, base));
    for (const MonthConfidence& m : y.months) {
        const BatchMonthRow& row = y.base.months[m.month_no - 1];
        std::vector<std::string> f = {std::to_string(y.base.year), std::to_string(y.base.am), criterionName(o.criterion),
                                      numberText(o.delta_t_shift, 2), numberText(y.delta_t_sigma, 0),
                                      std::to_string(m.month_no), monthText(row), isoDateText(row.day1),
                                      calendarText(row.day1)};
        for (const ConfidenceShift& s : m.delta_t) f.push_back(dateOrEmpty(s, m.day1));
        for (const ConfidenceShift& s : m.criteria) f.push_back(dateOrEmpty(s, m.day1));
        f.push_back(valueText(row.q, row.rating));
        f.push_back(ratingText(row.rating));
        f.push_back(marginText(row.q, row.rating, o.criterion));
        f.push_back(valueText(row.q_prev, row.rating_prev));
        f.push_back(ratingText(row.rating_prev));
        f.push_back(marginText(row.q_prev, row.rating_prev, o.criterion));
        f.push_back(m.delta_t_sensitive ? "true" : "false");
        f.push_back(m.criterion_sensitive ? "true" : "false");
        f.push_back(confidenceVerdictText(m));
        f.push_back(sightingText(row, o.criterion));
        t += csvLine(f);
    }
    conPuts(t.c_str());
}

// The text goes into the JSON without quotes, so it must be a plain number or empty; an empty
// value would otherwise leave a key with nothing after it.
std::string jsonNumberOrNull(const std::string& text) { return text.empty() ? "null" : text; }

// When the month is missing, all three details are null, so a reader cannot take it for a month
// that moved by 0 days.
std::string jsonShift(const ConfidenceShift& s, int32_t base_day1) {
    std::string t = "{\"present\": ";
    t += s.present ? "true" : "false";
    t += ", \"day1_date\": " + (s.present ? jsonString(dateOrEmpty(s, base_day1)) : std::string("null"));
    t += ", \"day1_calendar\": " +
         (s.present ? jsonString(calendarText(civilDayOf(base_day1 + s.days))) : std::string("null"));
    t += ", \"days\": " + (s.present ? std::to_string(s.days) : std::string("null"));
    return t + "}";
}

// Writes one object with no newline or comma after it; runConfidenceJob adds these, since only it
// knows whether the object stands alone or inside an array.
void writeJson(const ConfidenceYear& y, const BatchOptions& o) {
    const ConfidenceRun base{o.criterion, o.delta_t_shift, true, 0, {}};
    std::string t = "{\"year\": " + std::to_string(y.base.year) + ", \"am\": " + std::to_string(y.base.am);
    t += ", \"criterion\": " + jsonString(criterionName(o.criterion));
    t += ", \"delta_t_shift\": " + numberText(o.delta_t_shift, 2);
    t += ", \"delta_t_sigma_s\": " + jsonNumber(y.delta_t_sigma, 0);
    const ConfidenceCounts c = countConfidence(y.months);
    t += ", \"counts\": {\"months\": " + std::to_string(c.months) + ", \"firm\": " + std::to_string(c.firm) +
         ", \"delta_t_sensitive\": " + std::to_string(c.delta_t_sensitive) +
         ", \"criterion_sensitive\": " + std::to_string(c.criterion_sensitive) + "}";
    t += ", \"months\": [";
    bool first = true;
    for (const MonthConfidence& m : y.months) {
        const BatchMonthRow& row = y.base.months[m.month_no - 1];
        t += first ? "\n    {" : ",\n    {";
        first = false;
        t += "\"month_no\": " + std::to_string(m.month_no) + ", \"month\": " + jsonString(monthText(row));
        t += ", \"day1_date\": " + jsonString(isoDateText(row.day1));
        t += ", \"day1_calendar\": " + jsonString(calendarText(row.day1));
        t += ", \"q\": " + jsonNumberOrNull(valueText(row.q, row.rating));
        t += ", \"rating\": " + jsonString(ratingText(row.rating));
        t += ", \"q_margin\": " + jsonNumberOrNull(marginText(row.q, row.rating, o.criterion));
        t += ", \"q_prev\": " + jsonNumberOrNull(valueText(row.q_prev, row.rating_prev));
        t += ", \"rating_prev\": " + jsonString(ratingText(row.rating_prev));
        t += ", \"q_prev_margin\": " + jsonNumberOrNull(marginText(row.q_prev, row.rating_prev, o.criterion));
        t += ", \"delta_t\": {";
        bool f2 = true;
        for (const ConfidenceShift& s : m.delta_t) {
            t += (f2 ? "" : ", ") + jsonString(variantLabel(s, base, true)) + ": " + jsonShift(s, m.day1);
            f2 = false;
        }
        t += "}, \"criteria\": {";
        // The flag is reset for the second list; without this the first criterion would be
        // preceded by a comma straight after the opening brace.
        f2 = true;
        for (const ConfidenceShift& s : m.criteria) {
            t += (f2 ? "" : ", ") + jsonString(criterionName(s.criterion)) + ": " + jsonShift(s, m.day1);
            f2 = false;
        }
        t += "}, \"delta_t_sensitive\": ";
        t += m.delta_t_sensitive ? "true" : "false";
        t += ", \"criterion_sensitive\": ";
        t += m.criterion_sensitive ? "true" : "false";
        t += ", \"verdict\": " + jsonString(confidenceVerdictText(m));
        t += ", \"sighting_chance\": " + jsonString(sightingText(row, o.criterion)) + "}";
    }
    t += "\n  ]}";
    conPuts(t.c_str());
}

}  // namespace

// Returns an empty string for the default reckoning, which yearHeading relies on. With both
// settings changed, the criterion comes first and the shift follows after " and ".
std::string reckoningVariantText(const BatchOptions& o) {
    std::string t;
    if (o.criterion != kDefaultCriterion) {
        t = std::string("criterion ") + criterionName(o.criterion) + " (" + criterionDescription(o.criterion) + ")";
    }
    if (o.delta_t_shift != 0.0) {
        if (!t.empty()) t += " and ";
        t += "Delta T " + sigmaShiftText(o.delta_t_shift);
    }
    return t;
}

std::string reckoningVariantTag(const BatchOptions& o) {
    std::string t;
    if (o.criterion != kDefaultCriterion) t += std::string("-") + criterionName(o.criterion);
    if (o.delta_t_shift != 0.0) {
        char k[32];
        // %+g always writes the sign and drops trailing zeros: a shift of 1.5 gives "-dt+1.5" and
        // one of -2 gives "-dt-2".
        std::snprintf(k, sizeof k, "-dt%+g", o.delta_t_shift);
        t += k;
    }
    return t;
}

// Each variant changes one thing and keeps the rest of the request, so a moved day can be put down
// to that one change. Yallop with shift 1 gives shifts -1, 0, 2 and 3 under Yallop, then Halvenor
// and Odeh at shift 1: six runs.
std::vector<BatchOptions> confidenceVariantOptions(const BatchOptions& o) {
    std::vector<BatchOptions> v;
    for (double k : kDeltaTSteps) {
        BatchOptions x = o;
        x.delta_t_shift = o.delta_t_shift + k;
        v.push_back(x);
    }
    for (Criterion c : kCompared) {
        // The criterion asked for is the base run itself and would only repeat it.
        if (c == o.criterion) continue;
        BatchOptions x = o;
        x.criterion = c;
        v.push_back(x);
    }
    return v;
}

std::vector<ConfidenceRun> reckonConfidenceVariants(const BatchOptions& o, int32_t year) {
    // Each variant on a program of its own, and, unless the job asks for one
    // thread (--jobs 1, or a request of the server, whose pool already runs
    // the requests side by side), on a thread of its own: a page waits for
    // the slowest, not for the sum.
    const std::vector<BatchOptions> options = confidenceVariantOptions(o);
    // Sized in full before any thread starts. Each call writes only the slot of its own index, so
    // the threads need no lock and the vector never reallocates under them.
    std::vector<ConfidenceRun> runs(options.size());
    auto reckon = [&options, &runs, year](size_t k) {
        Program p;
        // A variant that fails does not fail the year; it is stored as not reckoned and passed on
        // to the comparison.
        const bool ok = reckonBatchYear(p, options[k], year) == YearOutcome::Complete;
        runs[k] = runOf(options[k], p, ok);
    };
    // Only the value 1 matters here. Any other starts one thread for each variant, whatever number
    // was given.
    if (o.jobs == 1) {
        for (size_t k = 0; k < options.size(); ++k) reckon(k);
        return runs;
    }
    std::vector<std::thread> threads;
    threads.reserve(options.size());
    for (size_t k = 0; k < options.size(); ++k) threads.emplace_back(reckon, k);
    // The threads hold references to options and runs, both local to this function, so all must be
    // joined before it returns.
    for (std::thread& t : threads) t.join();
    return runs;
}

ConfidenceYear reckonConfidenceYear(const BatchOptions& o, int32_t year) {
    ConfidenceYear y;
    ConfidenceRun base_run;
    {
        // The base program lives only in this block and is gone before the variants build theirs.
        // Whatever is needed later, including the failure text, has to be copied out before the
        // block ends.
        Program p;
        y.reckoned = reckonBatchYear(p, o, year) == YearOutcome::Complete;
        // On failure the variants are not run and months stays empty, so callers must test
        // reckoned before using the rest.
        if (!y.reckoned) {
            y.failure = yearFailureText(p);
            return y;
        }
        collectYearRecord(p, o, &y.base);
        base_run = runOf(o, p, true);
        const double Y = (p.year.mnths[0].jd - kJ2000) / kDaysPerJulianYear + 1999.0;
        y.delta_t_sigma = deltaT(Y).sigma;
    }
    y.variants = reckonConfidenceVariants(o, year);
    y.months = compareConfidenceRuns(base_run, y.variants);
    return y;
}

// The base must already be reckoned, with these same options and this year, because it is passed
// on as a good run without a check. Only the variants are reckoned here, so this call costs
// several further year reckonings.
void markMonthCertainty(const Program& base, const BatchOptions& o, int32_t year, std::vector<MonthGrid>* months) {
    const std::vector<MonthConfidence> confidence =
        compareConfidenceRuns(runOf(o, base, true), reckonConfidenceVariants(o, year));
    for (const MonthConfidence& m : confidence) {
        const MonthRecord& record = base.year.mnths[m.month_no - 1];
        const SightingChance chance = sightingChance(record.q, record.q_prev, reportRating(record.rating));
        // A sighting line is prepared only when there is something to tell: some chance of a later
        // sighting, or one of the two named chances of an earlier one. Otherwise the grid's field
        // is left as it was.
        const bool worth_a_line = hasSightingChance(o.criterion) && (chance.later_percent > 0 || chance.earlier == EarlierChance::SevenPercent ||
                                  chance.earlier == EarlierChance::OnePercent);
        // The search does not stop at the first match, so several grids of one month all receive
        // the text, and a month without a grid is passed over.
        for (MonthGrid& g : *months) {
            if (g.month_no != m.month_no) continue;
            if (!monthIsFirm(m)) {
                // The text is cut to the size of the grid's field, and passing it through "%s"
                // keeps a percent sign in it from being read as a format.
                std::snprintf(g.uncertainty, sizeof g.uncertainty, "%s", confidenceVerdictText(m).c_str());
            }
            if (worth_a_line) std::snprintf(g.sighting, sizeof g.sighting, "%s", sightingChanceText(chance).c_str());
        }
    }
}

int runConfidenceJob(const BatchOptions& o) {
    // With an event set, the loop runs once with 0 as a placeholder year, which is why the skip of
    // year 0 below applies only without one. A plain range from -2 to 2 reckons -2, -1, 1 and 2.
    const int32_t first = o.event != 0 ? 0 : o.first_year;
    const int32_t last = o.event != 0 ? 0 : o.last_year;
    // Only a JSON range is wrapped in an array; a single year is a bare object. If every year of
    // the range fails, the brackets still close and the output is a valid empty array.
    const bool list = o.range && o.format == BatchFormat::Json;
    if (list) conPuts("[\n");
    int status = 0;
    long written = 0;
    for (int32_t year = first; year <= last; ++year) {
        if (year == 0 && o.event == 0) continue;
        const ConfidenceYear y = reckonConfidenceYear(o, year);
        if (!y.reckoned) {
            conErrorf("halvenor: %s cannot be reckoned: %s; the year is left out\n",
                      civilYearText(batchRequestedYear(o, year)).c_str(), y.failure.c_str());
            // One failure fixes the exit status at 1 for the whole job, but the remaining years
            // are still reckoned and written.
            status = 1;
            continue;
        }
        switch (o.format) {
            // The header and the commas depend on the years written, not on the position in the
            // range. If the first year fails, the second still brings the header, or opens the
            // array without a stray comma.
            case BatchFormat::Csv: writeCsv(y, o, written == 0); break;
            case BatchFormat::Json:
                if (list && written > 0) conPuts(",\n");
                writeJson(y, o);
                if (!list) conPutc('\n');
                break;
            default: writeText(y, o); break;
        }
        ++written;
        conFlush();
    }
    if (list) conPuts("\n]\n");
    return status;
}
