// The chart's own record: its style, kept over the session (no feast labels
// after the event of 445 B.C., Babylonian month names where the place of
// calculation is Babylon or Shushan), and the counters it carries from one
// month page to the next (the weekday of Shavuot, the count of fifty days).
#pragma once

#include <cstdint>

struct ChartStyle {
    int16_t plain_chart = 0;           // 1 after the event of 445 B.C.: no labels
    int16_t babylonian_names = 1;      // 0 after the event of 445 B.C.
    int16_t shavuot_weekday = 0;       // weekday of 16 Aviv for the label, -1 once used
    int16_t shavuot_weekday_band = 0;  // the same for the day bands, -1 once used
    int16_t omer_count = 0;            // 0 = not counting
    int16_t omer_week = 0;             // 0..7
    int16_t omer_active = 0;
};

// The counters as they stand before the first chart: the style is kept.
inline void startChartCounters(ChartStyle& style) {
    const ChartStyle start{};
    style.shavuot_weekday = start.shavuot_weekday;
    style.shavuot_weekday_band = start.shavuot_weekday_band;
    style.omer_count = start.omer_count;
    style.omer_week = start.omer_week;
    style.omer_active = start.omer_active;
}
