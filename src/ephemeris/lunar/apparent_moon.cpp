// SKELETON: to be written (lunar theory).
#include "ephemeris/lunar/apparent_moon.h"
double moon_polar[3];
int apparentMoon() { return 0; }
void resetApparentMoon() {}
