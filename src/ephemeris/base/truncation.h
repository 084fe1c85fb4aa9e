// Truncation toward zero of doubles into integer fields (the one helper of
// the program),
// clamped to the field's range (NaN gives 0), so that a value out of range
// never reaches an integer conversion.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// The truncation of x is at most the least value exactly when x is, and at
// least the greatest exactly when x is; in between, the conversion itself
// truncates toward zero.
template <typename Int>
inline Int truncClamped(double x) {
    if (std::isnan(x)) return 0;
    if (x <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    if (x >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    return static_cast<Int>(x);
}

inline int32_t truncInt32(double x) { return truncClamped<int32_t>(x); }
inline int16_t truncInt16(double x) { return truncClamped<int16_t>(x); }
