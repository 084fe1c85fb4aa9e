// SKELETON: to be written (reckoning).
#include "reckoning/visibility.h"
double angularSeparationTopo(int, int) { return 0; }
double angularSeparationGeo(int, int) { return 0; }
char yallopRating(double) { return 'F'; }
bool judgeEvening(int16_t) { return false; }
