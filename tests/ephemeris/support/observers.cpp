// The one place where the tests read the location table's observer: the
// table loads a place into it, and the test takes a copy.
#include "ephemeris/support/observers.h"

#include "chart/locations.h"

Observer tableObserver(int16_t index) {
    const Observer saved = observer;
    setCalculationLocation(index);
    const Observer loaded = observer;
    observer = saved;
    return loaded;
}
