// Runs the whole interactive program in-process on an arbitrary byte string
// as the keyboard input. State is reset before every run, the number of
// prompts one run may answer is bounded, and the end of the program unwinds
// back here instead of ending the process.
#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/legend_file.h"
#include "shell/reset_state.h"
#include "shell/year_loop.h"

namespace {
struct RunEnded {
    int status;
};
void endRun(int status) { throw RunEnded{status}; }
constexpr long kPromptLimit = 64;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The help texts come from the project's legend.txt when it is found
    // beside the harness' tree (the working directory first).
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    resetConsole();
    resetState();
    setProgramEndHandler(endRun);
    consoleCaptureBegin();
    consoleFeedInput(std::string(reinterpret_cast<const char*>(data), size));
    console_read_limit = kPromptLimit;
    try {
        startUp();
        runYearLoop();
    } catch (const RunEnded&) {
    }
    consoleCaptureTake();
    consoleErrorTake();
    resetConsole();
    return 0;
}
