// The shared table of names: holy days, months, civil months, Babylonian
// and Egyptian months, week numerals and weekdays.
#pragma once

// Name table: 0-6 holy days, 7-19 months (6 + month number), 20-31 civil
// months, 32-44 Babylonian months, 45-57 Egyptian months, 58-64 week
// numerals, 65-71 weekdays.
constexpr int kNameTableSize = 72;
extern const char* const name_table[kNameTableSize];
constexpr int kNameHolyDay = 0;
constexpr int kNameMonth = 6;       // + month number 1..13
constexpr int kNameCivilMonth = 19; // + civil month 1..12
constexpr int kNameBabylonian = 32;
constexpr int kNameEgyptian = 45;
constexpr int kNameWeekNumeral = 58;
constexpr int kNameWeekday = 65;
