// A year's screens do not depend on what was reckoned before it: typed
// after other years (and after an event run with a place and rules of its
// own; the plain chart of entry 43 is the one setting meant to last), a
// year shows what it shows typed first after start-up. Before, the
// clock time, slots and month records left by the previous year entered
// the next one (A.D. 677's equinox moved by a minute).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_run.h"

namespace {

// What the program shows from the last "Spring Tequfah" line on.
std::string lastYearScreens(const std::string& input) {
    ProgramRunOptions o;
    o.input = input;
    o.timeout_s = 120;
    const ProgramRun r = runProgram(o);
    EXPECT_TRUE(r.exited);
    const size_t at = r.out.rfind("Spring Tequfah (Equinox)");
    EXPECT_NE(at, std::string::npos);
    return at == std::string::npos ? std::string() : r.out.substr(at);
}

// Choices 0, 4, 5 and 3 (summary, new moons, circumstances, chart) of the
// year just computed, then 11; the pages are turned with x.
std::string screensOf() {
    std::string keys;
    for (int i = 0; i < 20; ++i) keys += "x\n";
    return "0\n4\n" + keys + "5\n" + keys + "3\n" + keys + "11\n";
}

}  // namespace

TEST(YearIndependence, AYearShowsTheSameWhateverCameBefore) {
    const std::vector<std::string> befores = {
        "2\n1990\n",                       // another year
        "2\n-1632\n2\n2011\n",             // the Exodus year with its places, then a modern one
        "7\nx\nx\nx\n41\n" + std::string(60, 'x') + "\n20\n",  // a Persian event run at Shushan, back to normal
    };
    for (const char* year : {"677", "30478", "2011", "-587"}) {
        SCOPED_TRACE(year);
        const std::string alone = lastYearScreens("2\n" + std::string(year) + "\n" + screensOf());
        ASSERT_FALSE(alone.empty());
        for (const std::string& before : befores) {
            const std::string after = lastYearScreens(before + "2\n" + year + "\n" + screensOf());
            EXPECT_TRUE(after == alone) << "after " << before;
        }
    }
}
