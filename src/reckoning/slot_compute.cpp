// The reckoning's slot computations and their counters.
#include "reckoning/slot_compute.h"

#include "sky/compute.h"

void computeSunInSlot(Reckoner& r, int16_t slot) {
    ++r.sky.sun_computations;
    computeForSlot(r.sky, r.observer, kBodySun, slot, kDateFromSlot);
}

void computeMoonInSlot(Reckoner& r, int16_t slot) {
    ++r.sky.moon_computations;
    computeForSlot(r.sky, r.observer, kBodyMoon, slot, kDateFromSlot);
}
