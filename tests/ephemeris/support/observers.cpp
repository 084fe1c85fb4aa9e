// The places of the location table as Observer values.
#include "ephemeris/support/observers.h"

Observer tableObserver(int16_t index) {
    Observer o = jerusalemObserver();
    setCalculationLocation(o, index);
    return o;
}
