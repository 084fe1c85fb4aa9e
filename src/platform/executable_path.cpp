// The folder of the running program, for the lookup of its data files.
#include "platform/executable_path.h"

#include <climits>

#include <unistd.h>

namespace {
std::string executable_dir;

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// The folder of /proc/self/exe, "" when it cannot be read.
std::string procSelfExeDirectory() {
    char resolved[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (n <= 0) return "";
    resolved[n] = '\0';
    return directoryOf(resolved);
}
}  // namespace

void setExecutablePath(const char* argv0) {
    executable_dir = procSelfExeDirectory();
    if (executable_dir.empty() && argv0 != nullptr) executable_dir = directoryOf(argv0);
}

const std::string& executableDirectory() { return executable_dir; }

std::string runningProgramDirectory() {
    return executable_dir.empty() ? procSelfExeDirectory() : executable_dir;
}
