// Crescent visibility criteria as plain functions of an evening's values:
// the program's own judgement, Yallop's q as published (NAO Technical
// Note 69, 1998) and Odeh's V (Experimental Astronomy 18, 2006), and the
// question whether an evening begins a month under each of them.
#pragma once

#include <string>
#include <string_view>

enum class Criterion {
    kHalvenor,     // the program's own q and ratings (the default)
    kYallop,       // Yallop's q, geocentric airless arcs, visible when q > -0.014
    kOdeh,         // Odeh's V, a month begins in zone A (naked eye)
    kOdehOptical,  // Odeh's V, a month begins in zone A or B (optical aid)
};

inline constexpr Criterion kDefaultCriterion = Criterion::kHalvenor;

// "halvenor", "yallop", "odeh", "odeh-optical".
const char* criterionName(Criterion criterion);
// A line for headings: what the criterion judges by.
const char* criterionDescription(Criterion criterion);
// Reads a name as printed by criterionName (letter case ignored); false
// leaves *out alone.
bool parseCriterion(std::string_view name, Criterion* out);
// The names for a message: "halvenor, yallop, odeh, odeh-optical".
std::string criterionNameList();

// Width of the crescent, arc minutes: semidiameter (arc minutes) times
// 1 - cos(ARCL). Yallop's W' takes the Moon's topocentric semidiameter and
// the geocentric ARCL; Odeh's W the topocentric semidiameter and ARCL.
double crescentWidthArcmin(double semidiameter_arcmin, double arcl_deg);

// Yallop's q = (ARCV - (11.8371 - 6.3226 W' + 0.7319 W'^2 - 0.1018 W'^3)) / 10
// with ARCV in degrees and W' in arc minutes.
double yallopQ(double arcv_deg, double width_arcmin);
// Its ratings A..F (limits +0.216, -0.014, -0.160, -0.232, -0.293) are
// yallopRating() of reckoning/visibility.h, shared with the program's own
// q. Visible (ratings A and B) when q > -0.014:
inline constexpr double kYallopVisibleLimit = -0.014;

// Odeh's V = ARCV - (7.1651 - 6.3226 W + 0.7319 W^2 - 0.1018 W^3), ARCV
// topocentric airless in degrees, W topocentric in arc minutes.
double odehV(double arcv_deg, double width_arcmin);
// Odeh's zones: A V >= 5.65 (naked eye), B >= 2.00 (optical aid, may be
// naked eye), C >= -0.96 (optical aid only), D below (NaN is D).
char odehZone(double v);
inline constexpr double kOdehNakedEyeLimit = 5.65;
inline constexpr double kOdehOpticalLimit = 2.00;
inline constexpr double kOdehOpticalOnlyLimit = -0.96;

// What the criteria need of one evening at its best time.
struct CrescentEvening {
    // The program's own judgement: its q and rating ('F' when the geometry
    // was degenerate).
    double halvenor_q = 0.0;
    char halvenor_rating = 'F';
    // Yallop: geocentric airless arc of vision, the width W' from the
    // topocentric semidiameter and the geocentric ARCL.
    double yallop_arcv_deg = 0.0;
    double yallop_width_arcmin = 0.0;
    // Odeh: topocentric airless arc of vision and topocentric width W.
    double odeh_arcv_deg = 0.0;
    double odeh_width_arcmin = 0.0;
};

struct CriterionVerdict {
    double value = 0.0;   // q (halvenor, yallop) or V (odeh, odeh-optical)
    char rating = 'F';    // Yallop's letter or Odeh's zone
    double margin = 0.0;  // value less the criterion's limit of visibility
    bool month_start = false;
};

CriterionVerdict judgeCrescent(Criterion criterion, const CrescentEvening& evening);
// The criterion's limit of visibility: -0.014 for the q of halvenor and
// yallop, 5.65 for odeh, 2.00 for odeh-optical.
double criterionLimit(Criterion criterion);
// Whether the evening begins a month under the criterion.
bool isMonthStart(Criterion criterion, const CrescentEvening& evening);
