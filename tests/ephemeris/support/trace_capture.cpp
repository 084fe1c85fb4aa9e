#include "ephemeris/support/trace_capture.h"

namespace {

thread_local std::string captured;
void capture(const char* text) { captured += text; }

}  // namespace

Trace capturingTrace(bool on) {
    Trace t;
    t.on = on;
    t.write = capture;
    return t;
}

std::string takeCapturedTrace() {
    std::string out;
    out.swap(captured);
    return out;
}
