// The trace sink's formatted output and notices.
#include "ephemeris/base/trace.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void Trace::printf(const char* fmt, ...) const {
    if (!on || write == nullptr) return;
    char small[256];
    va_list ap;
    va_start(ap, fmt);
    va_list copy;
    va_copy(copy, ap);
    const int n = std::vsnprintf(small, sizeof small, fmt, ap);
    va_end(ap);
    if (n < 0) {
        va_end(copy);
        return;
    }
    if (static_cast<size_t>(n) < sizeof small) {
        va_end(copy);
        write(small);
        return;
    }
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, copy);
    va_end(copy);
    write(big.data());
}

void Trace::notice(const char* text) const {
    if (write != nullptr) write(text);
    if (pause != nullptr) pause();
}
