// SKELETON: to be written (chart).
#include "chart/sunset_cell.h"
void sunsetCell(int16_t, int16_t) {}
