// Year entry: the typed year, the historical-event list, or the date of the
// current slot, with the range rule of the program.
#pragma once

#include <cstdint>

constexpr int32_t kFirstYear = -2489;
constexpr int32_t kLastYear = 53994;
constexpr int kPresetCount = 55;

// One entry of the historical-event list.
struct PresetEntry {
    int16_t number;        // 1..55
    bool keeps_year;       // true: the slot's year and event_month are kept
    int32_t year;          // historical numbering
    int16_t event_month;   // 0 = month I, -1 = none
};

extern const PresetEntry preset_list[kPresetCount];
extern int32_t cur_year;

// Julian date of 0h of the chosen date (see the year-entry rules).
double enterYear();

// Applies list entry n (1..55) with its further settings to cur_year and the
// switches of the year state.
void applyPresetEntry(int16_t n);

void resetYearEntry();
