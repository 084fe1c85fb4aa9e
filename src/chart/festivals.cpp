// SKELETON: to be written (chart).
#include "chart/festivals.h"
int16_t plain_chart, shavuot_weekday, omer_count, omer_week, omer_active;
void resetFestivals() {}
