// SKELETON: to be written (foundation).
#include "time/calendar.h"
double calendarToJulian(int32_t, int16_t, double) { return 0; }
void julianToCalendar(double) {}
int32_t weekdayOfJulian(double) { return 0; }
const char* const civil_month_abbrev[13] = {};
const char* const weekday_abbrev[7] = {};
