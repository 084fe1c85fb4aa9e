// The spring equinox (Tequfah) and the biblical day number of an instant.
#pragma once

#include <cstdint>

// Instant (UT) at which the Sun's apparent declination crosses zero going
// north, searched backwards from start; uses slots slot, slot+1, slot+3.
double findSpringEquinox(double start, int16_t slot);

// Day number of the civil date whose daylight the biblical day containing t
// belongs to, judged at the calculation location in force. Uses slot 0.
int32_t dayNumberOfInstant(double t);

// The three equinoxes of the year and their day numbers, from sky.jd_entry.
void setUpYearEquinoxes();
