// SKELETON: to be written (foundation).
#include "chart/locations.h"
Observer observer;
int16_t calculation_location_index = 1;
int setCalculationLocation(int16_t, double, double) { return 0; }
void chooseCalculationLocation(int32_t, int16_t) {}
void resetLocations() {}
