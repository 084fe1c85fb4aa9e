// Lookup of "legend.txt": the current directory, then beside the
// executable, then the folder above the executable's folder, then the
// installed data folder.
#include "platform/legend_file.h"

#include "platform/data_folder.h"

#include <climits>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "platform/regular_file.h"

namespace {
std::string legend_override;
std::string executable_dir;

std::string directoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}
}  // namespace

void setExecutablePath(const char* argv0) {
    char resolved[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", resolved, sizeof resolved - 1);
    if (n > 0) {
        resolved[n] = '\0';
        executable_dir = directoryOf(resolved);
    } else if (argv0 != nullptr) {
        executable_dir = directoryOf(argv0);
    }
}

const std::string& executableDirectory() { return executable_dir; }

void setLegendFileOverride(const std::string& path) { legend_override = path; }

FILE* openLegendFile() {
    // A place without a regular file is passed over; a file too large to be
    // a legend ends the lookup.
    bool too_large = false;
    auto open_at = [&too_large](const std::string& path) -> FILE* {
        if (too_large) return nullptr;
        RegularFileOpen result = RegularFileOpen::NoFile;
        FILE* f = openRegularFile(path, kMaxLegendFileBytes, &result);
        too_large = result == RegularFileOpen::TooLarge;
        return f;
    };
    if (!legend_override.empty()) return open_at(legend_override);
    if (FILE* f = open_at("legend.txt")) return f;
    if (!executable_dir.empty()) {
        if (FILE* f = open_at(executable_dir + "/legend.txt")) return f;
        if (FILE* f = open_at(executable_dir + "/../legend.txt")) return f;
    }
    for (const std::string& folder : installedDataFolders())
        if (FILE* f = std::fopen((folder + "/legend.txt").c_str(), "r")) return f;
    return nullptr;
}
