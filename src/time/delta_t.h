// Delta T = TT - UT: the program's chain of era formulas, the yearly table
// 1620-1994 with fourth-difference interpolation, and the time-scale step.
#pragma once

#include <cstdint>

constexpr int kDeltaTTableSize = 375;
extern const int16_t delta_t_table[kDeltaTTableSize];  // 0.01 s, years 1620..1994

extern double delta_t_sigma;           // seconds; -999 before the model's range
extern double delta_t_hours;           // last Delta T / 3600
extern int16_t delta_t_print_formula;  // print the formula text of the era used
extern int16_t delta_t_use_polynomials;  // one-shot: polynomial set in the table era

// Delta T in seconds for Y = 1999 + (JD_UT - 2451545) / 365.25.
double deltaT(double Y);

// jd_ut = jd_entry, jd_tdt = jd_entry + Delta T; rewrites slot tn's clock time.
int convertTimeScales();

void resetDeltaT();

// The warning for a date before 2489 B.C. is shown once until this flag is
// cleared; the year loop clears it at the start of every year reckoned.
extern bool delta_t_warning_given;
