// The reckoning's slot computations and their counters.
#include "reckoning/slot_compute.h"

#include "chart/locations.h"
#include "sky/compute.h"
#include "sky/process_sky.h"

void computeSunInSlot(int16_t slot) {
    ++sky.sun_computations;
    computeForSlot(sky, observer, kBodySun, slot, kDateFromSlot);
}

void computeMoonInSlot(int16_t slot) {
    ++sky.moon_computations;
    computeForSlot(sky, observer, kBodyMoon, slot, kDateFromSlot);
}
