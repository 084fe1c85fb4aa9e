// SKELETON: to be written (foundation).
#include "time/time_slots.h"
Time2 time2[kTimeSlotCount];
int16_t& store_code = time2[0].store_code;
int16_t tn, body, date_src, tod_h, tod_m, printing;
double jd_entry, jd_ut, jd_tdt, tod_s;
void computeForSlot(int16_t, int16_t, int16_t) {}
int16_t storeSlotDate(double, int16_t) { return 0; }
double timeOfDayFraction() { return 0; }
void resetTimeSlots() {}
