// Entry of the program: with no arguments the interactive calendar; with
// arguments one batch job (see --help).
#include "platform/console.h"
#include "platform/legend_file.h"
#include "shell/batch.h"
#include "shell/program.h"
#include "shell/year_loop.h"

int main(int argc, char** argv) {
    setExecutablePath(argv[0]);
    if (argc > 1) runBatch(argc, argv);
    // The program's state, owned here for the whole interactive run.
    Program program;
    startUp(program);
    runYearLoop(program);
    programEnd(0);
}
