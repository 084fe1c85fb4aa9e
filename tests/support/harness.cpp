#include "support/harness.h"

#include "platform/console.h"

namespace {
void throwingEnd(int status) { throw ProgramEnded{status}; }
}  // namespace

void harnessBegin(const std::string& input) {
    setProgramEndHandler(throwingEnd);
    consoleCaptureBegin();
    consoleFeedInput(input);
}

std::string harnessOutput() { return consoleCaptureTake(); }

void harnessEnd() {
    consoleCaptureEnd();
    consoleUseStdin();
    setProgramEndHandler(nullptr);
}
