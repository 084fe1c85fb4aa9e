// Standard output that cannot be written: every batch format, the chart and
// the interactive program end with status 1 and one line on standard error
// when the disk is full or the descriptor is closed; when the reader of a
// pipe goes away the program ends quietly.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace {

struct Job {
    const char* what;
    std::vector<std::string> args;
    std::string input;
};

// Long and short documents (a failure in the middle and at the final
// flush), every format, the chart, and the interactive chart.
const std::vector<Job>& jobs() {
    static const std::vector<Job> list = {
        {"text sweep", {"--years", "2000..2100"}, ""},
        {"csv sweep", {"--years", "2000..2100", "--format", "csv"}, ""},
        {"json sweep", {"--years", "2000..2100", "--format", "json"}, ""},
        {"ics sweep", {"--years", "2000..2100", "--format", "ics"}, ""},
        {"one year in json", {"--year", "2000", "--format", "json"}, ""},
        {"one year's holy days in csv", {"--year", "2000", "--report", "holydays", "--format", "csv"}, ""},
        {"the chart", {"--year", "2000", "--report", "chart"}, ""},
        {"the interactive chart", {}, "3\n11\n"},
    };
    return list;
}

ProgramRun runJob(const Job& job, ProgramStdout to, const std::string& path = "", bool sigpipe_ignored = false) {
    ProgramRunOptions o;
    o.args = job.args;
    o.input = job.input;
    o.timeout_s = 120;
    o.stdout_to = to;
    o.stdout_path = path;
    o.sigpipe_ignored = sigpipe_ignored;
    return runProgram(o);
}

}  // namespace

TEST(WriteError, FullDiskOrClosedOutputIsStatusOneWithOneLine) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    for (const Job& job : jobs()) {
        const ProgramRun full = runJob(job, ProgramStdout::File, "/dev/full");
        ASSERT_TRUE(full.exited) << job.what;
        EXPECT_EQ(full.status, 1) << job.what;
        EXPECT_EQ(full.err, "halvenor: write error: No space left on device\n") << job.what;

        const ProgramRun closed = runJob(job, ProgramStdout::Closed);
        ASSERT_TRUE(closed.exited) << job.what;
        EXPECT_EQ(closed.status, 1) << job.what;
        EXPECT_EQ(closed.err, "halvenor: write error: Bad file descriptor\n") << job.what;
    }
}

TEST(WriteError, BrokenPipeEndsQuietly) {
    for (const Job& job : jobs()) {
        // As under a shell: SIGPIPE ends the program, with nothing said.
        const ProgramRun by_signal = runJob(job, ProgramStdout::BrokenPipe);
        EXPECT_FALSE(by_signal.timed_out) << job.what;
        EXPECT_EQ(by_signal.term_signal, SIGPIPE) << job.what;
        EXPECT_EQ(by_signal.err, "") << job.what;
        // With SIGPIPE ignored the write fails with EPIPE: status 1, quietly.
        const ProgramRun by_error = runJob(job, ProgramStdout::BrokenPipe, "", true);
        ASSERT_TRUE(by_error.exited) << job.what;
        EXPECT_EQ(by_error.status, 1) << job.what;
        EXPECT_EQ(by_error.err, "") << job.what;
    }
}
