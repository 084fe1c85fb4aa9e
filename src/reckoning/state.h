// The records of the reckoned year and the switches of the program.
#pragma once

#include <cstdint>

#include "reckoning/year.h"

extern int16_t menu_choice;
extern int16_t new_year_request;
extern int16_t event_list_state;
extern int16_t event_month;
extern int16_t shavuot_counting;
extern double sunset_long, sunset_lat;
// True once the user's place has been entered (choice 9 or --sunset); every
// value of sunset_long and sunset_lat, -1 and -0 included, is then a place.
extern bool sunset_place_entered;
extern double time_zone;
extern int16_t dst;


void resetCalendarState();
