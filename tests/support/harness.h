// In-process harness for tests: captured output, fed input, and a program
// end that unwinds back to the test instead of ending the process.
#pragma once

#include <string>

struct ProgramEnded {
    int status;
};

// Installs the unwinding end handler, captures output and feeds input.
void harnessBegin(const std::string& input = "");
// Returns what was printed since harnessBegin (or the last take).
std::string harnessOutput();
// Restores the console to standard input and output.
void harnessEnd();

// Runs fn with the harness; returns the exit status if the program ended
// (ProgramEnded caught), or -1 if fn returned normally. Output in *out.
template <typename Fn>
int runCaptured(const std::string& input, Fn fn, std::string* out) {
    harnessBegin(input);
    int status = -1;
    try {
        fn();
    } catch (const ProgramEnded& e) {
        status = e.status;
    }
    *out = harnessOutput();
    harnessEnd();
    return status;
}
