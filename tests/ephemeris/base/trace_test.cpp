// The trace sink: trace text only when switched on, messages and notices
// whatever the switch, and nothing at all without a writer.
#include "ephemeris/base/trace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string written;
int pauses = 0;
void collect(const char* text) { written += text; }
void countPause() { ++pauses; }

TEST(FoundTrace, SwitchWriterAndPause) {
    written.clear();
    pauses = 0;
    Trace t;
    t.write = collect;
    t.pause = countPause;
    t.puts("hidden");
    t.printf("%d", 7);
    EXPECT_EQ(written, "");
    t.say("said ");
    t.notice("noticed");
    EXPECT_EQ(written, "said noticed");
    EXPECT_EQ(pauses, 1);

    written.clear();
    t.on = true;
    t.puts("a ");
    t.puts(std::string("b "));
    t.printf("%.3f %s", 1.5, "c");
    EXPECT_EQ(written, "a b 1.500 c");
    // A line longer than the formatter's small buffer comes out whole.
    written.clear();
    const std::string longer(1000, 'x');
    t.printf("%s|", longer.c_str());
    EXPECT_EQ(written, longer + "|");

    // Without a writer nothing is written and the pause still runs.
    Trace silent;
    silent.on = true;
    silent.pause = countPause;
    silent.puts("x");
    silent.printf("y");
    silent.say("z");
    silent.notice("w");
    EXPECT_EQ(pauses, 2);
}

}  // namespace
