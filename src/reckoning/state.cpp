// SKELETON: to be written (foundation).
#include "reckoning/state.h"
MonthRecord mnths[kMonthRecords];
HolyDay holy_days[kHolyDays];
int16_t month_length[13];
int32_t year_am;
int16_t month_count = -1;
double equinox_jd, prev_equinox_jd, next_equinox_jd;
int32_t equinox_day, prev_equinox_day, next_equinox_day, first_month_adjust, leap_month_adjust;
int16_t menu_choice = 1, new_year_request, event_list_state = -1, event_month = -1, shavuot_counting = 1;
double sunset_long = -1.0, sunset_lat = -1.0, time_zone;
int16_t dst, month_counter = 1, number_of_months = 12;
const char* const name_table[kNameTableSize] = {};
void resetCalendarState() {}
