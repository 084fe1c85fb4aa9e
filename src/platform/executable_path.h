// The folder of the running program: /proc/self/exe, else argv[0].
#pragma once

#include <string>

void setExecutablePath(const char* argv0);
const std::string& executableDirectory();  // "" before setExecutablePath

// The folder set by setExecutablePath, else the one /proc/self/exe names
// now (for a test or a tool that never set it); "" when neither is known.
std::string runningProgramDirectory();
