// The batch sweep: every year from 2489 B.C. to A.D. 3000 as CSV, in one
// process, the document captured in memory. Run it alone with
//   halvenor_bench --benchmark_filter=BatchSweep
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "shell/batch.h"

namespace {

struct BatchEnded {
    int status;
};
[[noreturn]] void throwOnEnd(int status) { throw BatchEnded{status}; }

void BM_BatchSweepCsv(benchmark::State& state) {
    int status = -1;
    size_t bytes = 0;
    for (auto _ : state) {
        resetConsole();
        setProgramEndHandler(throwOnEnd);
        consoleCaptureBegin();
        std::vector<std::string> args = {"halvenor", "--years", "-2489..3000", "--format", "csv"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        try {
            runBatch(static_cast<int>(args.size()), argv.data());
        } catch (const BatchEnded& e) {
            status = e.status;
        }
        bytes = consoleCaptureTake().size();
        consoleErrorTake();
        consoleCaptureEnd();
        resetConsole();
    }
    state.counters["exit_status"] = status;
    state.counters["csv_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BatchSweepCsv)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

namespace {

// The times report of one year at one place (Sydney, its zone from the
// database), as text: reckoning, the sunsets of every Sabbath and holy day
// and the table. Run it alone with
//   halvenor_bench --benchmark_filter=TimesReport
void BM_TimesReportOneYear(benchmark::State& state) {
    const char* format = state.range(0) == 0 ? "text" : "ics";
    int status = -1;
    size_t bytes = 0;
    for (auto _ : state) {
        resetConsole();
        setProgramEndHandler(throwOnEnd);
        consoleCaptureBegin();
        std::vector<std::string> args = {"halvenor", "--year",   "2026", "--report", "times", "--format",
                                         format,     "--sunset", "151.2093,-33.8688",  "--tz", "Australia/Sydney"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        try {
            runBatch(static_cast<int>(args.size()), argv.data());
        } catch (const BatchEnded& e) {
            status = e.status;
        }
        bytes = consoleCaptureTake().size();
        consoleErrorTake();
        consoleCaptureEnd();
        resetConsole();
    }
    state.counters["exit_status"] = status;
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_TimesReportOneYear)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
