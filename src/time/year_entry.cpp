// SKELETON: to be written (foundation).
#include "time/year_entry.h"
const PresetEntry preset_list[kPresetCount] = {};
int32_t cur_year = 1996;
double enterYear() { return 0; }
void applyPresetEntry(int16_t) {}
void resetYearEntry() {}
