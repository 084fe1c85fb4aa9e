// SKELETON: to be written (solar chain).
#include "ephemeris/lunar/rise_set.h"
int riseTransitSet(double, double, double) { return 0; }
