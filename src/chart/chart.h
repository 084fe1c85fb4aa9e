// The chart sequence of menu choice 3: every month page with its pauses.
#pragma once

#include "chart/chart_context.h"

void showChart(ChartContext& cx);
