// The front page: today (or a converted date) at the user's place above the
// form of the years.
#include "pages/front_page.h"

#include <set>

#include "chart/html_page.h"
#include "dates/today.h"
#include "records/job_places.h"
#include "time/time_zone_rule.h"
#include "writers/field_text.h"
#include "writers/text_writer.h"
#include "writers/today_writers.h"
#include "pages/form_page.h"
#include "pages/page_html.h"

namespace {

FrontPage answer(int status, std::string body) { return FrontPage{status, std::move(body)}; }

std::string dayText(const CivilDay& d) { return std::string(weekdayText(d.weekday)) + " " + civilDateText(d); }

std::string sunsetText(const TodaySunset& s) {
    if (!s.known) return "no sunset";
    return sunsetWithOffsetText(s.local, s.offset_hours, s.daylight_saving);
}

void fact(std::string* out, const char* term, const std::string& text) {
    *out += "<dt>" + htmlEscape(term) + "</dt><dd>" + htmlEscape(text) + "</dd>";
}

std::string todaySection(const TodayRecord& t, bool converted) {
    std::string s = "<section id=\"today\" aria-labelledby=\"today-title\"><h2 id=\"today-title\">";
    s += converted ? "The date converted" : "Today";
    s += " at " + htmlEscape(t.place) + "</h2><dl class=\"facts\">";
    if (t.time_given) {
        fact(&s, "Local time", dayText(t.civil) + " " + todayClockText(t.hour, t.minute) + ", sunset " +
                                   sunsetText(t.civil_sunset) +
                                   (t.after_sunset ? ": after sunset, the next day has begun" : ": before sunset"));
    }
    fact(&s, "This calendar", "day " + std::to_string(t.day_of_month) + " of month " + t.numeral + " " +
                                  t.month_name + ", A.M. " + std::to_string(t.am));
    fact(&s, "Civil day", std::string("day ") + weekDayNumeral(t.weekday) + (t.sabbath ? " (the Sabbath)" : "") +
                              ": the daylight of " + dayText(t.day) + ", begun at sunset on " + dayText(t.eve) +
                              " (" + sunsetText(t.eve_sunset) + ")");
    if (t.holy_day != nullptr) fact(&s, "Holy day", t.holy_day);
    if (t.count_day > 0) fact(&s, "Count to Shavuot", "day " + std::to_string(t.count_day) + " of 50");
    fact(&s, "Cycles", "sabbatical year " + std::to_string(t.cycle.s) + ", jubilee year " +
                           std::to_string(t.cycle.j) + ", cycle " + std::to_string(t.cycle.n));
    if (t.next_month_known) {
        fact(&s, "Next month", std::string(t.next_numeral) + " " + t.next_month_name + ": evening " +
                                   dayText(t.next_evening) + ", q " + numberText(t.next_q, 3) + " (" +
                                   ratingText(t.next_rating) + ")" + (t.next_chance.empty() ? "" : "; " + t.next_chance));
    }
    if (t.next_holy_known) {
        fact(&s, "Next holy day", std::string(t.next_holy_name) + " " + dayText(t.next_holy_date) +
                                      ", begins at sunset on " + dayText(t.next_holy_eve) + " (" +
                                      sunsetText(t.next_holy_sunset) + ")");
    }
    if (t.fixed_known) {
        fact(&s, "Fixed Hebrew calendar", std::to_string(t.fixed_day) + " " + t.fixed_month + " " +
                                              std::to_string(t.fixed_year));
    }
    return s + "</dl></section>";
}

std::string valueOf(const WebParams& params, const char* name) {
    for (const auto& [k, v] : params) {
        if (k == name) return v;
    }
    return "";
}

std::string converterForm(const WebParams& params) {
    auto field = [&params](const char* name, const char* label, const char* hint) {
        return std::string("<p><label for=\"today-") + name + "\">" + label + "</label> <input id=\"today-" + name +
               "\" name=\"" + name + "\" placeholder=\"" + hint + "\" size=\"24\" maxlength=\"200\" value=\"" +
               htmlEscape(valueOf(params, name)) + "\"></p>";
    };
    return "<form id=\"today-form\" action=\"/\" method=\"get\"><fieldset><legend>Convert a date, or see today at "
           "your place</legend>" +
           field("date", "A civil date (YYYY-MM-DD, with THH:MM for a time) or a date of this calendar (amYYYY-MM-DD); "
                         "empty for now",
                 "2026-12-25T20:00") +
           field("place", "Your place by name", "New York") +
           field("observer", "or its longitude,latitude (decimal degrees, east and north positive)",
                 "-74.006,40.713") +
           field("tz", "Its time zone (Area/City)", "America/New_York") +
           "<p><button type=\"submit\">Show the day</button></p></fieldset></form>";
}

}  // namespace

FrontPage webFrontPage(const WebLegend& legend, const WebParams& params, const GazetteerRead* gazetteer) {
    BatchOptions o = defaultJobOptions();
    std::set<std::string> seen;
    OptionError refusal;
    for (const auto& [name, value] : params) {
        JobOption option;
        if (name == "place") option = JobOption::Place;
        else if (name == "observer") option = JobOption::Observer;
        else if (name == "tz") option = JobOption::Tz;
        else if (name == "date") option = JobOption::Date;
        else return answer(400, webErrorPage(400, name, "this page takes no parameter '" + name + "'"));
        if (!seen.insert(name).second) return answer(400, webErrorPage(400, name, "give " + name + " only once"));
        if (value.empty()) continue;  // a field of the form left empty
        if (!setJobOption(o, option, value.c_str(), &refusal)) return answer(400, webErrorPage(400, name, refusal.reason));
    }
    const bool converted = o.date_given;
    if (!o.date_given) o.today = true;
    o.report = BatchReport::Today;
    o.report_given = true;
    if (gazetteer != nullptr && jobNeedsGazetteer(o) && !gazetteer->ok) {
        return answer(503, webErrorPage(503, "place", "places by name need the gazetteer: " + gazetteer->error));
    }
    if (!resolveNamedPlaces(o, gazetteer, &refusal)) return answer(400, webErrorPage(400, "place", refusal.reason));
    if (!validateJobOptions(o, &refusal)) {
        return answer(400, webErrorPage(400, jobOptionName(refusal.option), refusal.reason));
    }
    // The zone is a value of the job (its tz_rule): no lock, no process-wide zone.
    const TodayOutcome outcome = buildToday(o, systemClockJd());
    if (outcome.status == kTodayStatusRefused) return answer(400, webErrorPage(400, "date", outcome.message));
    if (outcome.status != kTodayStatusDone) return answer(422, webErrorPage(422, "", outcome.message));
    std::string page = webFormPage(legend);
    const std::string section = todaySection(outcome.record, converted) + converterForm(params);
    const size_t at = page.find("<form id=\"year-form\"");
    page.insert(at != std::string::npos ? at : page.size(), section);
    return answer(200, page);
}
