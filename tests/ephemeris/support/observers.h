// Observers for the tests of the astronomy: the places of the location
// table as plain values, so that a test hands its own Observer to the
// routines it calls.
#pragma once

#include <cstdint>

#include "ephemeris/base/observer.h"
#include "history/places.h"

// The table's place index (1 = Jerusalem, 3..8 the others) as an Observer,
// with its geocentric latitude and distance and the standard air.
Observer tableObserver(int16_t index);
