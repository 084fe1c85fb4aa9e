// What a step of the reckoning works on: the sky its computations go
// through, the year it fills, and the observer in force (the place of
// calculation of the month being sought).
#pragma once

#include "ephemeris/base/observer.h"
#include "reckoning/year.h"
#include "sky/slots.h"

struct Reckoner {
    Sky& sky;
    ReckonedYear& year;
    const Observer& observer;
};
