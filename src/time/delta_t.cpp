// SKELETON: to be written (solar chain).
#include "time/delta_t.h"
const int16_t delta_t_table[kDeltaTTableSize] = {};
double delta_t_sigma, delta_t_hours;
int16_t delta_t_print_formula, delta_t_use_polynomials;
bool delta_t_warning_given;
double deltaT(double) { return 0; }
int convertTimeScales() { return 0; }
void resetDeltaT() {}
