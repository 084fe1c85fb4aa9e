// The lookup of the program's own modules.
#include "platform/program_module.h"

#include <sys/stat.h>

#include <algorithm>
#include <climits>

#include <unistd.h>

#include "platform/executable_path.h"

#ifndef HALVENOR_MODULEDIR
#define HALVENOR_MODULEDIR "/usr/local/lib/halvenor"
#endif
#ifndef HALVENOR_BIN_TO_MODULEDIR
#define HALVENOR_BIN_TO_MODULEDIR "../lib/halvenor"
#endif

namespace {

// The running program's folder: the one set at start, else /proc/self/exe
// (a test or a tool that never set it).
std::string programFolder() {
    if (!executableDirectory().empty()) return executableDirectory();
    char resolved[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (n <= 0) return "";
    const std::string path(resolved, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash);
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::vector<std::string> programModuleFolders() {
    std::vector<std::string> folders;
    auto add = [&folders](const std::string& f) {
        if (!f.empty() && std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
    };
    const std::string here = programFolder();
    if (!here.empty()) {
        add(here);
        add(here + "/..");
        add(here + "/" + HALVENOR_BIN_TO_MODULEDIR);
    }
    add(HALVENOR_MODULEDIR);
    return folders;
}

std::string findProgramModule(const char* file_name) {
    for (const std::string& folder : programModuleFolders()) {
        const std::string path = folder + "/" + file_name;
        if (isRegularFile(path)) return path;
    }
    return "";
}
