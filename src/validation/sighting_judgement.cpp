// A catalogue row judged at its own place and evening.
#include "validation/sighting_judgement.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "history/places.h"
#include "reckoning/place_evening.h"
#include "time/calendar.h"

namespace {

constexpr double kHoursPerDay = 24.0;

struct Candidate {
    LocalEvening evening;
    EveningOutcome outcome;
    double arcl_geo;  // at the best time (at sunset when passed over)
    double best_jd;
    double sunset_jd;
};

// The instant an evening is matched at: its best time, its sunset when
// passed over.
double matchedInstantJd(const LocalEvening& e, EveningOutcome outcome) {
    return outcome == EveningOutcome::PassedOver ? e.sunset_jd : e.best_jd;
}

Candidate examine(Sky& sky, const Observer& observer, const LocalDate& date) {
    Candidate c{};
    c.evening = localEvening(sky, observer, date);
    c.outcome = eveningOutcome(c.evening);
    c.sunset_jd = c.evening.sunset_jd;
    const bool at_sunset = c.outcome == EveningOutcome::PassedOver;
    c.arcl_geo = at_sunset ? c.evening.at_sunset.arcl_geo_deg : c.evening.at_best.arcl_geo_deg;
    c.best_jd = matchedInstantJd(c.evening, c.outcome);
    return c;
}

LocalDate dayAfter(const LocalDate& date, int days) {
    const CalendarInstant c = julianToCalendar(calendarToJulian(date.year, date.month, date.day) + days);
    return {c.year, c.month, static_cast<int16_t>(c.day)};
}

// How far a candidate lies from the catalogue's own value; NaN when the
// catalogue gives nothing to match.
double distance(const Sighting& row, const Candidate& c, double day0_jd) {
    switch (row.catalogue) {
        case SightingCatalogue::kYallop1998: return std::fabs(c.arcl_geo - row.arcl_deg);
        case SightingCatalogue::kSchaeferOdeh: return std::fabs(c.best_jd - (day0_jd + row.best_time_ut_hours / kHoursPerDay));
        case SightingCatalogue::kIcop: return std::fabs(c.sunset_jd - (day0_jd + row.sunset_ut_hours / kHoursPerDay));
    }
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace

double eveningInstant(int year, int month, int day, double longitude_deg) {
    return localEveningStart({year, static_cast<int16_t>(month), static_cast<int16_t>(day)}, longitude_deg);
}

SightingJudgement judgeSighting(Sky& sky, const Sighting& row) {
    const Observer observer = observerAt(row.longitude_deg, row.latitude_deg, row.altitude_m, "sighting");
    const LocalDate date{row.year, static_cast<int16_t>(row.month), static_cast<int16_t>(row.day)};
    const double day0_jd = calendarToJulian(row.year, static_cast<int16_t>(row.month), row.day);
    int best = 0;
    double best_distance = std::numeric_limits<double>::infinity();
    for (int k = -1; k <= 1; ++k) {
        const Candidate c = examine(sky, observer, dayAfter(date, k));
        const double d = distance(row, c, day0_jd);
        // Without a value to match, the catalogue's date stands.
        if (!std::isfinite(d)) {
            best = 0;
            break;
        }
        if (d < best_distance) {
            best_distance = d;
            best = k;
        }
    }

    SightingJudgement j;
    j.day_offset = best;
    const PlaceEvening p = judgePlaceEvening(sky, observer, dayAfter(date, best));
    j.outcome = p.outcome;
    j.state = p.evening.state;
    j.best_jd = matchedInstantJd(p.evening, p.outcome);
    j.measured = p.measured;
    j.evening = p.values;
    std::copy(std::begin(p.verdicts), std::end(p.verdicts), std::begin(j.verdicts));
    return j;
}
