// The evening in slots 0 and 1 measured for every crescent criterion at its
// best time, and its judgement under a chosen criterion for the month
// being sought.
#pragma once

#include <cstdint>

#include "reckoning/criteria.h"
#include "reckoning/reckoner.h"
#include "reckoning/visibility.h"

struct MeasuredEvening {
    EveningJudgement own;      // the program's own q and rating
    CrescentEvening crescent;  // what the criteria take
    double yallop_arcl_deg = 0.0;   // geocentric ARCL
    double odeh_arcl_deg = 0.0;     // topocentric airless ARCL
    double moon_sd_topo_arcmin = 0.0;  // the Moon's topocentric semidiameter
};

// The evening of slots 0 and 1 (after examineEvening found it ready):
// Yallop's geocentric airless ARCV from the geocentric places and the
// local sidereal time, the topocentric semidiameter SD' = SD (1 + sin h
// sin HP), W' from the geocentric ARCL; Odeh's topocentric airless ARCV,
// ARCL and W. Leaves the sky as evaluateEvening does.
MeasuredEvening measureEvening(Reckoner& r);

// The judgement of the evening under criterion for month m, written into
// the month's record as judgeEvening does: for the default criterion it is
// judgeEvening itself; for another criterion q, q_prev and the ratings are
// that criterion's value (Yallop's q, Odeh's V) and letter (Yallop's
// rating, Odeh's zone), the arcs and the width the program's own.
bool judgeEveningBy(Reckoner& r, Criterion criterion, int16_t m, bool full_month = false);
