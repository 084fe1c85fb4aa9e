// SKELETON: to be written (reckoning).
#include "shell/year_loop.h"
int16_t first_run_flag = -1;
void startUp() {}
void runYearLoop() {}
YearOutcome reckonYear() { return YearOutcome::NoMonthFound; }
void resetYearLoop() {}
