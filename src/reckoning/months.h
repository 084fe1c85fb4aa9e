// Months and year assembly: recording accepted months, the month-I and
// thirteenth-month rules, holy days, month lengths, the year summary.
#pragma once

// Records month month_counter from slot 1 and advances the counter; returns
// true when the fourteenth month was recorded and the year assembled.
bool recordMonth();

// The month-I rule; true when the month just recorded stands as month I.
bool applyMonthOneRule();

void assembleYear();
void computeMonthLengths();
void printYearSummary();
