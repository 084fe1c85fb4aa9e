// Crescent visibility: arc of light, arc of vision, width, Yallop's q (1998).
#pragma once

#include <cstdint>

#include "reckoning/reckoner.h"

double angularSeparationTopo(const Sky& sky, int a, int b);  // degrees, airless topocentric
double angularSeparationGeo(const Sky& sky, int a, int b);   // degrees, apparent geocentric

// Yallop's rating letter for q.
char yallopRating(double q);

// Rates the evening in slots 0 and 1 for month m; true = accepted (A, B).
bool judgeEvening(Reckoner& r, int16_t m);
