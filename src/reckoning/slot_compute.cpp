// The reckoning's slot computations and their counters.
#include "reckoning/slot_compute.h"

#include "time/time_slots.h"

long reckoning_sun_computations = 0;
long reckoning_moon_computations = 0;

namespace {
// Any date source other than 0 and -1 takes the date and clock time of the slot.
constexpr int16_t kDateFromSlot = 1;
}  // namespace

void computeSunInSlot(int16_t slot) {
    ++reckoning_sun_computations;
    computeForSlot(kBodySun, slot, kDateFromSlot);
}

void computeMoonInSlot(int16_t slot) {
    ++reckoning_moon_computations;
    computeForSlot(kBodyMoon, slot, kDateFromSlot);
}

void resetSlotCompute() {
    reckoning_sun_computations = 0;
    reckoning_moon_computations = 0;
}
