// SKELETON: to be written (chart).
#include "chart/cycles.h"
void printCycleLine(int32_t, int16_t) {}
