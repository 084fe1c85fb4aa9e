// Start-up defaults and the year loop.
#pragma once

#include <cstdint>


struct Program;

void startUp(Program& p);
void runYearLoop(Program& p);  // never returns; the program ends through programEnd

enum class YearOutcome { Complete, NoMonthFound, Restart };
// One pass of the year loop up to the assembled year (Complete), a pass
// left for a new year request (Restart), or 32 evenings without a month.
YearOutcome reckonYear(Program& p);

// Why the last reckonYear gave NoMonthFound, as a phrase for a message
// ("no new crescent was found for month 3", or that the equinox found
// lies outside the year entered).
const char* yearFailureText(const Program& p);

