// Atmospheric refraction for a true altitude, degrees, in the observer's air.
#pragma once

#include "ephemeris/base/observer.h"

double atmosphericRefraction(double a, const Observer& observer);
