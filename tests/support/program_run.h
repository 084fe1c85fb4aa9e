// Runs the program of this build tree (HALVENOR_BINARY) as a child process
// in a fresh temporary directory holding a copy of the fixture legend, with
// arguments, keyboard input on standard input and a time limit; collects
// standard output, standard error and the exit status.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ProgramRun {
    std::string out;
    std::string err;
    bool exited = false;     // ended by itself (no signal, not killed)
    int status = -1;         // exit status when exited
    bool timed_out = false;  // killed after the time limit
    int term_signal = 0;     // the signal that ended it, if one did
};

// Where the child's standard output goes.
enum class ProgramStdout {
    Pipe,        // collected in ProgramRun::out
    File,        // ProgramRunOptions::stdout_path opened for writing
    Closed,      // no descriptor 1 at all
    BrokenPipe,  // a pipe whose reader has gone away
};

struct ProgramRunOptions {
    std::vector<std::string> args;
    std::string input;
    int timeout_s = 60;
    std::string charset;           // HALVENOR_CHARSET for the child, "" for none
    std::string source_date_epoch;  // SOURCE_DATE_EPOCH for the child (iCalendar DTSTAMP), "" = as inherited
    bool err_on_terminal = false;  // standard error on a pseudo terminal
    // Called with the temporary directory (the child's working directory)
    // once the fixture legend is in it, before the program starts.
    std::function<void(const std::string& dir)> prepare_dir;
    ProgramStdout stdout_to = ProgramStdout::Pipe;
    std::string stdout_path;       // for ProgramStdout::File (e.g. /dev/full)
    bool sigpipe_ignored = false;  // BrokenPipe: SIGPIPE ignored (EPIPE) or default
};

ProgramRun runProgram(const ProgramRunOptions& options);
