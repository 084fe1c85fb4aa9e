// Opening "legend.txt": the current directory first, then beside the
// executable, then the folder above it, then the installed data folder.
// Tests may name a file instead.
#pragma once

#include <cstdio>
#include <string>

FILE* openLegendFile();
void setLegendFileOverride(const std::string& path);  // empty: normal lookup
void setExecutablePath(const char* argv0);
const std::string& executableDirectory();  // "" before setExecutablePath
