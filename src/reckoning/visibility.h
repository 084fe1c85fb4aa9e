// Crescent visibility: arc of light, arc of vision, width, Yallop's q (1998).
#pragma once

#include <cstdint>

#include "reckoning/reckoner.h"

double angularSeparationTopo(const Sky& sky, int a, int b);  // degrees, airless topocentric
double angularSeparationGeo(const Sky& sky, int a, int b);   // degrees, apparent geocentric

// Yallop's rating letter for q.
char yallopRating(double q);

// Rates the evening in slots 0 and 1 for month m; true = accepted (A, B).
// full_month: the evening ends day 30 of the month before, and the month
// begins after it in any case (the full-month rule of a sighted calendar);
// a rejected evening is then recorded with the rating kThirtyDayRuleRating.
bool judgeEvening(Reckoner& r, int16_t m, bool full_month = false);

// The rating of a month whose first day was set by the 30-day rule.
constexpr char kThirtyDayRuleRating = 'R';
