// The lunar theory and the Moon's computation through the computation
// entry, with libnova's full ELP 2000-82B apparent Moon in the same run.
#include <benchmark/benchmark.h>
#include <libnova/lunar.h>

#include "history/places.h"
#include "ephemeris/lunar/lunar_theory.h"
#include "ephemeris/solar/precession.h"
#include "sky/compute.h"

namespace {

// Instants a little over a day apart, so that no cache of a date helps.
constexpr double kStart = 2451545.0;
constexpr double kStep = 1.0137;
constexpr int kSpan = 3650;

void BM_LunarPosition(benchmark::State& state) {
    SolarState solar;
    MoonTheory moon;
    const Trace quiet;
    int k = 0;
    for (auto _ : state) {
        const double t = kStart + kStep * (k++ % kSpan);
        obliquity(solar.obliquity, t);
        lunarPosition(t, moon.vec, moon, solar, t, quiet);
        benchmark::DoNotOptimize(moon.ra);
    }
}
BENCHMARK(BM_LunarPosition);

// The series alone at one instant: obliquity and nutation stay cached.
void BM_LunarPositionSameDate(benchmark::State& state) {
    SolarState solar;
    MoonTheory moon;
    const Trace quiet;
    const double jd_tdt = kStart + 1234.5;
    obliquity(solar.obliquity, jd_tdt);
    for (auto _ : state) {
        lunarPosition(jd_tdt, moon.vec, moon, solar, jd_tdt, quiet);
        benchmark::DoNotOptimize(moon.ra);
    }
}
BENCHMARK(BM_LunarPositionSameDate);

void BM_ComputeForSlotMoon(benchmark::State& state) {
    Sky sky;
    const Observer jerusalem = jerusalemObserver();
    int k = 0;
    for (auto _ : state) {
        storeSlotDate(sky, kStart + kStep * (k++ % kSpan), 1);
        computeForSlot(sky, jerusalem, kBodyMoon, 1, kDateFromSlot);
        benchmark::DoNotOptimize(sky.time2[1].mset_s);
    }
}
BENCHMARK(BM_ComputeForSlotMoon);

// libnova's apparent Moon: the full ELP 2000-82B series (all terms).
void BM_LibnovaLunarEquCoords(benchmark::State& state) {
    int k = 0;
    for (auto _ : state) {
        ln_equ_posn p;
        ln_get_lunar_equ_coords(kStart + kStep * (k++ % kSpan), &p);
        benchmark::DoNotOptimize(p.ra);
    }
}
BENCHMARK(BM_LibnovaLunarEquCoords)->Unit(benchmark::kMicrosecond);

void BM_LibnovaLunarGeoPosn(benchmark::State& state) {
    int k = 0;
    for (auto _ : state) {
        ln_rect_posn p;
        ln_get_lunar_geo_posn(kStart + kStep * (k++ % kSpan), &p, 0.0);
        benchmark::DoNotOptimize(p.X);
    }
}
BENCHMARK(BM_LibnovaLunarGeoPosn)->Unit(benchmark::kMicrosecond);

}  // namespace
