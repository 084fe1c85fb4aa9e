// SKELETON: to be written (menu).
#include "chart/chart.h"
void showChart() {}
