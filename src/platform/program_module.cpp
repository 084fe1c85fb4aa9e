// The lookup of the program's own modules.
#include "platform/program_module.h"

#include <algorithm>

#include "platform/data_folder.h"
#include "platform/executable_path.h"

#ifndef HALVENOR_MODULEDIR
#define HALVENOR_MODULEDIR "/usr/local/lib/halvenor"
#endif
#ifndef HALVENOR_BIN_TO_MODULEDIR
#define HALVENOR_BIN_TO_MODULEDIR "../lib/halvenor"
#endif

std::vector<std::string> programModuleFolders() {
    std::vector<std::string> folders;
    auto add = [&folders](const std::string& f) {
        if (!f.empty() && std::find(folders.begin(), folders.end(), f) == folders.end()) folders.push_back(f);
    };
    const std::string here = runningProgramDirectory();
    if (!here.empty()) {
        add(here);
        add(here + "/..");
        add(here + "/" + HALVENOR_BIN_TO_MODULEDIR);
    }
    add(HALVENOR_MODULEDIR);
    return folders;
}

std::string findProgramModule(const char* file_name) { return findDataFileIn(programModuleFolders(), file_name); }
