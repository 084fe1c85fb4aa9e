// The chart sequence of menu choice 3: every month page with its pauses.
#pragma once

void showChart();
