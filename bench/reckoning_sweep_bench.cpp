// The reckoning of every year from 2489 B.C. to A.D. 3000, once: every year
// must end in fourteen months (or the no-month outcome, listed), with no
// month field that is not a number. Run it alone with
//   halvenor_bench --benchmark_filter=Sweep
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/console.h"
#include "reckoning/state.h"
#include "shell/reset_state.h"
#include "shell/year_loop.h"
#include "time/year_entry.h"

namespace {

struct SweepProgramEnded {
    int status;
};
[[noreturn]] void throwOnEnd(int status) { throw SweepProgramEnded{status}; }

bool monthFieldsAreNumbers(const MonthRecord& m) {
    const double fields[] = {m.day,  m.jd,  m.al,    m.av,         m.av_min,   m.q_prev,   m.q,
                             m.lag,  m.tbest, m.crescent_w, m.parallax, m.calc_long, m.calc_lat};
    for (double f : fields) {
        if (!std::isfinite(f)) return false;
    }
    return true;
}

void BM_ReckoningSweepAllYears(benchmark::State& state) {
    long years = 0, complete = 0, no_month = 0, with_nan = 0, ended = 0;
    double slowest_ms = 0.0;
    int slowest_year = 0;
    setProgramEndHandler(throwOnEnd);
    for (auto _ : state) {
        consoleCaptureBegin();
        for (int year = kFirstYear; year <= 3000; ++year) {
            if (year == 0) continue;
            ++years;
            resetState();
            startUp();
            first_run_flag = 0;
            consoleFeedInput(std::to_string(year) + "\n");
            const auto t0 = std::chrono::steady_clock::now();
            YearOutcome outcome = YearOutcome::NoMonthFound;
            try {
                outcome = reckonYear();
            } catch (const SweepProgramEnded& e) {
                ++ended;
                std::fprintf(stderr, "year %d: the program ended with status %d\n", year, e.status);
                consoleCaptureTake();
                continue;
            }
            const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            if (ms > slowest_ms) {
                slowest_ms = ms;
                slowest_year = year;
            }
            consoleCaptureTake();
            if (outcome == YearOutcome::Complete) {
                ++complete;
                for (const MonthRecord& m : mnths) {
                    if (!monthFieldsAreNumbers(m)) {
                        ++with_nan;
                        std::fprintf(stderr, "year %d: a month field is not a number\n", year);
                        break;
                    }
                }
            } else {
                ++no_month;
                std::fprintf(stderr, "year %d: no month found within 32 evenings (month %d sought)\n", year,
                             month_counter);
            }
        }
        consoleCaptureEnd();
        consoleUseStdin();
    }
    setProgramEndHandler(nullptr);
    state.counters["years"] = static_cast<double>(years);
    state.counters["complete"] = static_cast<double>(complete);
    state.counters["no_month"] = static_cast<double>(no_month);
    state.counters["nan_years"] = static_cast<double>(with_nan);
    state.counters["ended"] = static_cast<double>(ended);
    state.counters["slowest_ms"] = slowest_ms;
    state.counters["slowest_year"] = slowest_year;
    if (with_nan > 0 || ended > 0) state.SkipWithError("some years produced NaN fields or ended the program");
}
BENCHMARK(BM_ReckoningSweepAllYears)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
