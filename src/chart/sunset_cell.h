// The Friday sunset cell for the user's place (9 characters).
#pragma once

#include <cstdint>

void sunsetCell(int16_t month, int16_t dayNumber);
