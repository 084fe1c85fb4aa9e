// The spring equinox (Tequfah) and the biblical day number of an instant.
#pragma once

#include <cstdint>

#include "reckoning/reckoner.h"

// Instant (UT) at which the Sun's apparent declination crosses zero going
// north, searched backwards from start; uses slots slot, slot+1, slot+3.
double findSpringEquinox(Reckoner& r, double start, int16_t slot);

// Day number of the civil date whose daylight the biblical day containing t
// belongs to, judged at the calculation location in force. Uses slot 0.
int32_t dayNumberOfInstant(Reckoner& r, double t);

// The three equinoxes of the year and their day numbers, from sky.jd_entry.
void setUpYearEquinoxes(Reckoner& r);
