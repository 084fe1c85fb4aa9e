// SKELETON: to be written (reckoning).
#include "reckoning/equinox.h"
double findSpringEquinox(double, int16_t) { return 0; }
int32_t dayNumberOfInstant(double) { return 0; }
void setUpYearEquinoxes() {}
