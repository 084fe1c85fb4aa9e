// Year entry: the typed year or the historical-event list, with the range
// rule of the program.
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
// The civil year of the next reckoning: at the first run (date_source -1)
// A.D. 34 after the prompt, else the year typed at the prompt (the year of
// the last computation when nothing is converted) or the year of an entry
// of the list when the list was asked for.
int32_t enterYear(int16_t date_source);

// Applies list entry n (1..55) with its further settings to year and the
// switches of the year state.
void applyPresetEntry(int16_t n, int32_t& year);
