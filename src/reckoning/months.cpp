// SKELETON: to be written (reckoning).
#include "reckoning/months.h"
bool recordMonth() { return false; }
bool applyMonthOneRule() { return true; }
void assembleYear() {}
void computeMonthLengths() {}
void printYearSummary() {}
