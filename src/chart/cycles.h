// Sabbatical (7-year) and jubilee (49-year) cycles, counted from A.M. 1.
#pragma once

#include <cstdint>

// Prints the cycle line for year of the world A and month index m
// (0 = month I), with the in-progress notes in months I-VI.
void printCycleLine(int32_t A, int16_t m);
