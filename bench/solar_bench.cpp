// One Sun computation through the computation entry (Delta T, the Earth,
// light time, precession, nutation, topocentric place, refraction, transit
// and sunset) against libnova's apparent Sun with its rise/set search.
#include <benchmark/benchmark.h>
#include <libnova/rise_set.h>
#include <libnova/solar.h>

#include "history/places.h"
#include "sky/compute.h"

namespace {

void BM_SolarComputeForSlotSun(benchmark::State& state) {
    Sky sky;
    const Observer jerusalem = jerusalemObserver();
    storeSlotDate(sky, 2450163.25, 0);  // 1996 March 20, 18:00 UT
    long i = 0;
    for (auto _ : state) {
        // A new instant every time, so no cached date is reused.
        sky.time2[0].ut_s = static_cast<double>(i++ % 3000) * 0.02;
        computeForSlot(sky, jerusalem, kBodySun, 0, kDateFromSlot);
        benchmark::DoNotOptimize(sky.time2[0].sset_s);
    }
}
BENCHMARK(BM_SolarComputeForSlotSun);

void BM_SolarLibnovaSunAndSunset(benchmark::State& state) {
    ln_lnlat_posn place = {35.0 + 10.0 / 60.0, 31.0 + 46.0 / 60.0};
    double jd = 2450163.25;
    long i = 0;
    for (auto _ : state) {
        double J = jd + static_cast<double>(i++ % 3000) * 0.02 / 86400.0;
        ln_equ_posn pos;
        ln_rst_time rst;
        ln_get_solar_equ_coords(J, &pos);
        ln_get_solar_rst(J, &place, &rst);
        benchmark::DoNotOptimize(pos.ra);
        benchmark::DoNotOptimize(rst.set);
    }
}
BENCHMARK(BM_SolarLibnovaSunAndSunset);

}  // namespace
