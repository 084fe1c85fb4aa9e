// Examination of one evening: sunset, moonset, best time, quick tests.
#pragma once

#include "reckoning/reckoner.h"

enum class EveningOutcome { PassedOver, RatedZ, ReadyForAssessment };

// The evening of the civil date of instant e, for month month_counter.
EveningOutcome examineEvening(Reckoner& r, double e);
