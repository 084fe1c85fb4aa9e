// Festival placement by era and the count of fifty days to Shavuot.
#pragma once

#include <cstdint>

extern int16_t plain_chart;       // 1 after the event of 445 B.C.: no labels
extern int16_t shavuot_weekday;   // weekday of 16 Aviv, -1 once used
extern int16_t omer_count;        // 0 = not counting
extern int16_t omer_week;         // 0..7
extern int16_t omer_active;

void resetFestivals();
