// The times report of the real program: refused without a place, its rows
// agree with the holy-day report's sunsets, and its text table is aligned.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/program_run.h"

namespace {

ProgramRun runHalvenor(const std::vector<std::string>& args) {
    ProgramRunOptions o;
    o.args = args;
    return runProgram(o);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

}  // namespace

TEST(BatchTimesReport, RefusedWithoutAPlaceOrWithTheWrongReport) {
    const std::vector<std::vector<std::string>> cases = {
        {"--year", "2026", "--report", "times"},
        {"--year", "2026", "--report", "times", "--format", "ics"},
        {"--year", "2026", "--report", "holydays", "--format", "ics", "--ics-timed"},
        {"--year", "2026", "--report", "months", "--format", "ics", "--ics-timed", "--sunset", "1,2"},
        {"--year", "2026", "--report", "holydays", "--ics-timed", "--sunset", "1,2"},
        {"--year", "-5", "--report", "times", "--format", "ics", "--sunset", "1,2"},
    };
    for (const auto& args : cases) {
        std::string shown;
        for (const auto& a : args) shown += a + " ";
        SCOPED_TRACE(shown);
        const ProgramRun r = runHalvenor(args);
        ASSERT_TRUE(r.exited);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
    const ProgramRun r = runHalvenor({"--year", "2026", "--report", "times"});
    EXPECT_NE(r.err.find("--report times needs your place"), std::string::npos) << r.err;
}

// Every holy day's row begins at the sunset the holy-day report gives for
// its eve, at three places on both sides of the world; every row of the text
// table has its columns at the same places.
TEST(BatchTimesReport, HolyDayRowsBeginAtTheHolyDayReportsSunset) {
    const std::vector<std::vector<std::string>> places = {
        {"--sunset", "-74.006,40.7128", "--tz", "America/New_York"},
        {"--sunset", "151.2093,-33.8688", "--tz", "Australia/Sydney"},
        {"--sunset", "-157.4,1.87", "--zone", "14"},
    };
    for (const auto& place : places) {
        SCOPED_TRACE(place[1]);
        std::vector<std::string> a = {"--year", "2026", "--report", "holydays", "--format", "csv"};
        a.insert(a.end(), place.begin(), place.end());
        const ProgramRun holy = runHalvenor(a);
        a[3] = "times";
        const ProgramRun times = runHalvenor(a);
        ASSERT_EQ(holy.status, 0) << holy.err;
        ASSERT_EQ(times.status, 0) << times.err;
        int matched = 0;
        for (const std::string& h : linesOf(holy.out)) {
            // ...,eve_date,eve_weekday,s,j,n,sunset_local,sunset_utc_offset
            std::vector<std::string> f;
            std::stringstream ss(h);
            for (std::string x; std::getline(ss, x, ',');) f.push_back(x);
            if (f.size() < 8 || f[0] == "year") continue;
            const std::string eve = f[f.size() - 7], local = f[f.size() - 2];
            std::string offset = f.back();
            if (!offset.empty() && offset.back() == '\r') offset.pop_back();
            const std::string want = "," + eve + "," + f[f.size() - 6] + "," + local + "," + offset + ",";
            EXPECT_NE(times.out.find(want), std::string::npos) << want;
            ++matched;
        }
        EXPECT_EQ(matched, 7);

        a[5] = "text";
        const ProgramRun text = runHalvenor(a);
        const std::vector<std::string> lines = linesOf(text.out);
        ASSERT_GT(lines.size(), 50u);
        const size_t date_col = lines[1].find("Date");
        const size_t begin_col = lines[1].find("Begins");
        const size_t end_col = lines[1].find("Ends");
        const std::string week = "SUNMONTUEWEDTHRFRISAT";
        for (size_t i = 2; i + 1 < lines.size(); ++i) {
            // The day's weekday, its eve's (the day before) and its end's
            // (the day itself), each at its column.
            const size_t day = week.find(lines[i].substr(date_col, 3));
            ASSERT_NE(day, std::string::npos) << lines[i];
            EXPECT_EQ(lines[i].substr(begin_col, 3), week.substr((day + 18) % 21, 3)) << lines[i];
            EXPECT_EQ(lines[i].substr(end_col, 3), week.substr(day, 3)) << lines[i];
        }
    }
}
