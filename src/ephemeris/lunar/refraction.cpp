// SKELETON: to be written (solar chain).
#include "ephemeris/lunar/refraction.h"
double atmosphericRefraction(double) { return 0; }
