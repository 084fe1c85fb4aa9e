// The chart of menu choice 3 through the real program of this build tree:
// A.D. 34 in normal use, and a year of the historical-event list whose
// first page carries the markers of the historical table.

#include <gtest/gtest.h>

#include <string>

#include "support/program_run.h"

namespace {

using ChartRun = ProgramRun;

// Runs the program with the input on standard input and the charset in
// HALVENOR_CHARSET ("" for UTF-8).
ChartRun runChartSession(const std::string& input, const std::string& charset) {
    ProgramRunOptions o;
    o.input = input;
    o.charset = charset;
    o.timeout_s = 240;
    return runProgram(o);
}

size_t countOf(const std::string& text, const std::string& what) {
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

TEST(E2eChartSession, ChartOfAD34InBothCharsets) {
    for (const std::string charset : {"", "cp437"}) {
        ChartRun run = runChartSession("3\n11\n", charset);
        ASSERT_EQ(run.status, 0) << charset << "\n" << run.out.substr(0, 2000);
        const std::string bar = charset.empty() ? "│" : "\xB3";
        const std::string diamond = charset.empty() ? "♦" : "\x04";
        size_t first = run.out.find("Month: I AVIV, AD 34   4174 A.M. Sab. Cyc: 1. Jub. Cyc: 8 Cycle No: 85\n");
        ASSERT_NE(first, std::string::npos) << run.out.substr(0, 3000);
        size_t last = run.out.find("Month: XIII ADAR II, AD 35   4174 A.M. ");
        ASSERT_NE(last, std::string::npos) << "A.D. 34 has 13 months in this reckoning";
        EXPECT_EQ(countOf(run.out, "Month: "), 13u);
        EXPECT_NE(run.out.find("\n Beginning Year 2 of the Sabbatical Cycle, Year 9 of the Jubilee Cycle\n"
                               "Month: VII ETHANIM, AD 34   4174 A.M. "),
                  std::string::npos);
        // 14 Aviv of A.M. 4174 carries its marker; 16 Aviv starts the count.
        EXPECT_NE(run.out.find(bar + " 14" + diamond + "     " + bar), std::string::npos);
        EXPECT_NE(run.out.find(bar + "16-"), std::string::npos);
        EXPECT_NE(run.out.find("-50th  "), std::string::npos);
        EXPECT_NE(run.out.find(bar + "Passover " + bar + "Passover " + bar), std::string::npos);
        EXPECT_NE(run.out.find(bar + "Hanukah  " + bar), std::string::npos);
        EXPECT_NE(run.out.find(bar + "Purim    " + bar), std::string::npos);
        // A pause after every page and one more before the menu.
        size_t pauses = countOf(run.out.substr(first), "Press any key to continue . . . ");
        EXPECT_GE(pauses, 14u);
        EXPECT_NE(run.out.find("Enter your choice: ", last), std::string::npos) << "back to the menu";
    }
}

TEST(E2eChartSession, EventYearShowsItsHistoricalMarkers) {
    // The event list (7), entry 26: 587 B.C., month I; then back to normal
    // use (20) and exit (11).
    ChartRun run = runChartSession("7\n26\n20\n11\n", "");
    ASSERT_EQ(run.status, 0) << run.out.substr(0, 2000);
    size_t page = run.out.find("Month: I AVIV, 587 BC  3554 A.M. ");
    ASSERT_NE(page, std::string::npos) << run.out.substr(0, 3000);
    size_t next = run.out.find("Month: II ZIV", page);
    ASSERT_NE(next, std::string::npos);
    const std::string first = run.out.substr(page, next - page);
    EXPECT_NE(first.find("│ ♦ 1     │"), std::string::npos) << first;  // 3554, I 1
    EXPECT_NE(first.find("│  7 ♦    │"), std::string::npos) << first;  // 3554, I 7
    EXPECT_EQ(first.find("-0-"), std::string::npos) << "the event list switches counting off";
    // The event run pauses only after its month, so one pause between the
    // first two pages and none between later ones.
    EXPECT_EQ(countOf(first, "Press any key to continue . . . "), 1u);
    size_t tenth = run.out.find("Month: X TEBETH, ");
    ASSERT_NE(tenth, std::string::npos);
    size_t eleventh = run.out.find("Month: XI SHEBAT, ", tenth);
    ASSERT_NE(eleventh, std::string::npos);
    const std::string x = run.out.substr(tenth, eleventh - tenth);
    EXPECT_NE(x.find("│  5 ♦    │"), std::string::npos) << x;  // 3554, X 5
    EXPECT_EQ(countOf(x, "Press any key"), 0u);
}
