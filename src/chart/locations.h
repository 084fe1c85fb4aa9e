// Calculation locations: the shared Observer, the table of places, and the
// rules that choose one by year and month.
#pragma once

#include <cstdint>

#include "ephemeris/base/observer.h"

extern Observer observer;
extern int16_t calculation_location_index;

// Loads table entry index (longitude, latitude read only for index 2, the
// user's place) into observer with its geocentric latitude and distance.
int setCalculationLocation(int16_t index, double longitude = 0.0, double latitude = 0.0);

// The month-loop rules: may set calculation_location_index for the civil
// year being reckoned and the month number m being sought (1 = month I).
void chooseCalculationLocation(int32_t civil_year, int16_t m);

// A place chosen for the whole computation (a batch job's --location):
// 1 or 3..8 replaces every rule of chooseCalculationLocation, so each month
// is judged there; 0 = none, the rules apply. Reset to 0.
extern int16_t calculation_location_override;

void resetLocations();
