// Festival placement by era and the count of fifty days to Shavuot.
#pragma once

#include <cstdint>

#include "chart/chart_style.h"


// Years of the world from which the rules apply.
constexpr int32_t kEraExodus = 2509;          // Mosaic feasts, bands, count
constexpr int32_t kEraSecondPassover = 2510;
constexpr int32_t kEraFasts = 3554;           // fasts of months IV, V, VII, X
constexpr int32_t kEraPurim = 3667;           // Purim, Shushan Purim, Esther
constexpr int32_t kEraHanukah = 3976;
constexpr int32_t kEraLastWithoutSunset = 6000;  // sunset cells after this year

constexpr int kLabelWidth = 9;  // characters of a label cell

// Label of day `day` of month number month_no (1 = I .. 13 = XIII) with
// weekday 0..6, in a year of `months` months whose previous month has
// prev_length days; first_row for the week row holding day 1. Reads
// shavuot_weekday and plain_chart. Returns a 9-character text or nullptr.
const char* dayLabel(const ChartStyle& style, int32_t am, int16_t month_no, int16_t day, int16_t weekday,
                     int16_t months, int16_t prev_length, bool first_row);

// The label of Shavuot, so the chart can tell when shavuot_weekday is used.
extern const char kShavuotLabel[];

// True for an annual holy day shaded in the day bands: 15 and 21 of I,
// Shavuot (by shavuot_weekday_band), 1, 10, 15 and 22 of VII.
bool isAnnualHolyDay(const ChartStyle& style, int32_t am, int16_t month_no, int16_t day, int16_t weekday);

// True when the chart shows a sunset cell under day VI of this year.
bool sunsetCellsShown(int32_t am);

// Remembers the weekday of 9 Aviv (that of 16 Aviv and of Shavuot) in both
// copies; the chart calls it while laying out month I.
void captureShavuotWeekday(ChartStyle& style, int16_t weekday);

// One step of the count to Shavuot for a day being laid out. Returns true
// when the day gets a count cell (printed by printCountCell).
bool omerStep(ChartStyle& style, int16_t shavuot_counting, int32_t am, int16_t month_no, int16_t day, int16_t weekday);

// The 9 characters after the separator of the count cell of day `day` at
// count `count` (1..50) with `week` Sabbaths reached: "16-0-1   ",
// "7-50th   ". buffer needs at least 16 bytes.
void formatCountCell(int16_t day, int16_t count, int16_t week, char* buffer, int capacity);

// The 10-character count cell of day `day` for the current omer_count and
// omer_week, beginning with the column separator.
void printCountCell(const ChartStyle& style, int16_t day);

