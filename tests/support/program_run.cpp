#include "support/program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

ProgramRun runProgram(const ProgramRunOptions& o) {
    ProgramRun r;
    std::string dir = (fs::temp_directory_path() / "halvenor-run-XXXXXX").string();
    if (mkdtemp(dir.data()) == nullptr) return r;
    const fs::path work(dir);
    fs::copy_file(fs::path(HALVENOR_FIXTURES) / "e2e" / "legend.txt", work / "legend.txt");
    if (o.prepare_dir) o.prepare_dir(work.string());

    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) != 0 || pipe(out_pipe) != 0) return r;
    if (o.err_on_terminal) {
        if (openpty(&err_pipe[0], &err_pipe[1], nullptr, nullptr, nullptr) != 0) return r;
    } else if (pipe(err_pipe) != 0) {
        return r;
    }
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in_pipe[0], STDIN_FILENO);
        dup2(out_pipe[1], STDOUT_FILENO);
        dup2(err_pipe[1], STDERR_FILENO);
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
        if (o.stdout_to == ProgramStdout::File) {
            const int fd = open(o.stdout_path.c_str(), O_WRONLY);
            if (fd < 0 || dup2(fd, STDOUT_FILENO) < 0) _exit(127);
            close(fd);
        } else if (o.stdout_to == ProgramStdout::Closed) {
            close(STDOUT_FILENO);
        } else if (o.stdout_to == ProgramStdout::BrokenPipe) {
            signal(SIGPIPE, o.sigpipe_ignored ? SIG_IGN : SIG_DFL);
        }
        if (chdir(work.c_str()) != 0) _exit(127);
        if (o.charset.empty()) {
            unsetenv("HALVENOR_CHARSET");
        } else {
            setenv("HALVENOR_CHARSET", o.charset.c_str(), 1);
        }
        if (!o.source_date_epoch.empty()) setenv("SOURCE_DATE_EPOCH", o.source_date_epoch.c_str(), 1);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(HALVENOR_BINARY));
        for (const std::string& a : o.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(HALVENOR_BINARY, argv.data());
        _exit(127);
    }
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    bool out_open = true, err_open = true;
    if (o.stdout_to != ProgramStdout::Pipe) {
        // Nothing to collect; for a broken pipe the reader goes away at once.
        close(out_pipe[0]);
        out_open = false;
    }
    signal(SIGPIPE, SIG_IGN);  // the program may end before it has read everything

    // Input is written as the program takes it, so a long script cannot
    // block while the program's output fills its pipe.
    int to_child = in_pipe[1];
    fcntl(to_child, F_SETFL, O_NONBLOCK);
    size_t sent = 0;
    if (o.input.empty()) {
        close(to_child);
        to_child = -1;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(o.timeout_s);
    char buffer[65536];
    while (out_open || err_open) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) {
            r.timed_out = true;
            break;
        }
        pollfd fds[3] = {{out_open ? out_pipe[0] : -1, POLLIN, 0},
                         {err_open ? err_pipe[0] : -1, POLLIN, 0},
                         {to_child, POLLOUT, 0}};
        if (poll(fds, to_child >= 0 ? 3 : 2, static_cast<int>(left)) < 0) continue;
        if (to_child >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
            const ssize_t w = write(to_child, o.input.data() + sent, o.input.size() - sent);
            if (w > 0) sent += static_cast<size_t>(w);
            if (w < 0 && errno != EAGAIN && errno != EINTR) sent = o.input.size();
            if (sent >= o.input.size()) {
                close(to_child);
                to_child = -1;
            }
        }
        for (int i = 0; i < 2; ++i) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            const ssize_t n = read(i == 0 ? out_pipe[0] : err_pipe[0], buffer, sizeof buffer);
            if (n > 0) {
                (i == 0 ? r.out : r.err).append(buffer, static_cast<size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                (i == 0 ? out_open : err_open) = false;  // closed (a pty master reads EIO)
            }
        }
    }
    if (to_child >= 0) close(to_child);
    if (o.stdout_to == ProgramStdout::Pipe) close(out_pipe[0]);
    close(err_pipe[0]);
    if (r.timed_out) kill(pid, SIGKILL);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    if (!r.timed_out && WIFEXITED(wstatus)) {
        r.exited = true;
        r.status = WEXITSTATUS(wstatus);
    }
    if (WIFSIGNALED(wstatus)) r.term_signal = WTERMSIG(wstatus);
    fs::remove_all(work);
    return r;
}
