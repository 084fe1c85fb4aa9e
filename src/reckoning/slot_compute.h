// The Sun or the Moon for the instant held in a slot of the reckoning's
// sky, at the observer in force, counted in the sky's computation counters.
#pragma once

#include <cstdint>

#include "reckoning/reckoner.h"

void computeSunInSlot(Reckoner& r, int16_t slot);
void computeMoonInSlot(Reckoner& r, int16_t slot);
