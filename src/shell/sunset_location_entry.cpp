// SKELETON: to be written (chart).
#include "shell/sunset_location_entry.h"
void enterSunsetLocation() {}
