// The reckoning's two slot computations (the Sun or the Moon at the date and
// clock time held in a slot), with counters of how many were made.
#pragma once

#include <cstdint>

// The Sun (Moon) for the instant held in slot, through computeForSlot.
void computeSunInSlot(int16_t slot);
void computeMoonInSlot(int16_t slot);

// Number of Sun and Moon computations made by the reckoning since the last
// resetSlotCompute (the year entry's own computation included).
extern long reckoning_sun_computations;
extern long reckoning_moon_computations;

void resetSlotCompute();
