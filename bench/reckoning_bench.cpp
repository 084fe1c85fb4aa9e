// One whole year reckoning (year entry, three equinoxes, fourteen months)
// from a fresh state, with the number of Sun and Moon computations it took.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/console.h"
#include "reckoning/slot_compute.h"
#include "reckoning/state.h"
#include "shell/year_loop.h"

namespace {

struct BenchProgramEnded {
    int status;
};
[[noreturn]] void throwOnEnd(int status) { throw BenchProgramEnded{status}; }

// Reckons the typed year from a fresh state; output is captured and dropped.
YearOutcome reckonTypedYear(int year) {
    resetState();
    startUp();
    first_run_flag = 0;
    consoleFeedInput(std::to_string(year) + "\n");
    const YearOutcome outcome = reckonYear();
    consoleCaptureTake();
    return outcome;
}

void BM_ReckonOneYear(benchmark::State& state) {
    const int year = static_cast<int>(state.range(0));
    setProgramEndHandler(throwOnEnd);
    consoleCaptureBegin();
    bool complete = true;
    for (auto _ : state) {
        complete = reckonTypedYear(year) == YearOutcome::Complete && complete;
        benchmark::DoNotOptimize(mnths[13].jd);
    }
    consoleCaptureEnd();
    consoleUseStdin();
    setProgramEndHandler(nullptr);
    if (!complete) state.SkipWithError("the year did not yield fourteen months");
    state.counters["sun_computations"] = static_cast<double>(sky.sun_computations);
    state.counters["moon_computations"] = static_cast<double>(sky.moon_computations);
}
BENCHMARK(BM_ReckonOneYear)->Arg(34)->Arg(-1632)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
