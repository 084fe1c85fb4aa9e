// Feeds arbitrary bytes as the contents of legend.txt to the legend reader,
// for every section the program asks for.
#include <cstdint>
#include <cstdio>
#include <string>

#include <unistd.h>

#include "platform/console.h"
#include "platform/legend_file.h"
#include "shell/legend.h"

namespace {
std::string legend_path() {
    return "/tmp/halvenor-legend-fuzz-" + std::to_string(getpid()) + ".txt";
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = legend_path();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    setLegendFileOverride(path);
    consoleCaptureBegin();
    consoleFeedInput("");
    static const char* const sections[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "@@"};
    for (const char* s : sections) readLegendSection(s[0], s[1]);
    consoleCaptureTake();
    consoleCaptureEnd();
    return 0;
}
