// Delta T = TT - UT: the program's chain of era formulas, the yearly table
// 1620-1994 with fourth-difference interpolation, and the era formulas' texts.
#pragma once

#include <cstdint>

constexpr int kDeltaTTableSize = 375;
extern const int16_t delta_t_table[kDeltaTTableSize];  // 0.01 s, years 1620..1994

// Delta T for a year argument, with the uncertainty of the model there and
// the text of the era formula used (nullptr in the era of the yearly table).
struct DeltaTValue {
    double seconds;
    double sigma;          // seconds; -999 before the model's range
    const char* formula;
    bool before_model;     // before 2489 B.C. (or no year at all): taken as 0
};

// Delta T in seconds for Y = 1999 + (JD_UT - 2451545) / 365.25;
// use_polynomials: in the era of the yearly table, its polynomial fits
// instead of the table.
DeltaTValue deltaT(double Y, bool use_polynomials = false);
