// The check of a slot index: an index outside 0..9 is a fault of the
// program; it ends with two messages and the pause (status 0).
#pragma once

#include <cstdint>

void checkSlotIndex(int16_t index);
