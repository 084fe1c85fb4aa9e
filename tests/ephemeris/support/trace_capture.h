// A trace sink for tests: what the astronomy routines trace goes into a
// buffer of the calling thread instead of the console.
#pragma once

#include <string>

#include "ephemeris/base/trace.h"

// A sink writing to this thread's buffer, switched on or off.
Trace capturingTrace(bool on);
// What was written to this thread's buffer since the last take.
std::string takeCapturedTrace();
