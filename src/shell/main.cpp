// Entry of the program: the interactive calendar with no arguments.
#include "platform/console.h"
#include "platform/legend_file.h"
#include "shell/year_loop.h"

int main(int argc, char** argv) {
    (void)argc;
    setExecutablePath(argv[0]);
    startUp();
    runYearLoop();
    programEnd(0);
}
