// One month page of the calendar chart.
#pragma once

#include <cstdint>

extern int16_t babylonian_names;  // 0 after the event of 445 B.C.

void drawMonthPage(int16_t m);    // m = month index, 0 = month I

void resetMonthPage();
