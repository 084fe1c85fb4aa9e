// The Sun or the Moon for the instant held in a slot of the program's sky,
// at the observer in force, counted in the sky's computation counters.
#pragma once

#include <cstdint>

void computeSunInSlot(int16_t slot);
void computeMoonInSlot(int16_t slot);
