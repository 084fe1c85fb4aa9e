// A module of the program's own (a shared object it opens with dlopen, such
// as the zone module), found where the build or the installation puts it:
// beside the running program (a build tree), in the folder above it (a tool
// in a folder of the build tree), in lib/halvenor reached from the
// program's bin folder (an installed or staged program), then in that
// folder of the configured prefix. Both installed places are fixed when the
// program is built; nothing is taken from the environment.
#pragma once

#include <string>
#include <vector>

// The folders searched, in order, without repeats.
std::vector<std::string> programModuleFolders();

// The path of the first regular file named file_name in them, or "".
std::string findProgramModule(const char* file_name);
