// The records of the reckoned year, the year-wide values and switches with
// their start values, and the shared table of names.
#include "reckoning/state.h"

int16_t menu_choice = 1;
int16_t new_year_request = 0;
int16_t event_list_state = -1;
int16_t event_month = -1;
int16_t shavuot_counting = 1;
double sunset_long = -1.0;
double sunset_lat = -1.0;
bool sunset_place_entered = false;
double time_zone = 0.0;
int16_t dst = 0;



void resetCalendarState() {
    menu_choice = 1;
    new_year_request = 0;
    event_list_state = -1;
    event_month = -1;
    shavuot_counting = 1;
    sunset_long = -1.0;
    sunset_lat = -1.0;
    sunset_place_entered = false;
    time_zone = 0.0;
    dst = 0;
}
