// SKELETON: to be written (chart).
#include "chart/month_page.h"
int16_t babylonian_names = 1;
void drawMonthPage(int16_t) {}
void resetMonthPage() {}
