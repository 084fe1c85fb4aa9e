// SKELETON: to be written (reckoning).
#include "reckoning/evening.h"
EveningOutcome examineEvening(double) { return EveningOutcome::PassedOver; }
