// The console layer: glyphs in both charsets, the formatted reads with their
// mends, end of input, cls and pause off a terminal, legend transcoding.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "support/harness.h"

namespace {

struct CharsetGuard {
    explicit CharsetGuard(Charset c) : saved(consoleCharset()) { setConsoleCharset(c); }
    ~CharsetGuard() { setConsoleCharset(saved); }
    Charset saved;
};

struct GlyphCase { unsigned char code; const char* utf8; };
const GlyphCase kGlyphs[] = {
    {179, "\u2502"}, {177, "\u2592"}, {219, "\u2588"}, {223, "\u2580"}, {215, "\u256B"},
    {126, "~"},      {24, "\u2191"},  {30, "\u25B2"},  {29, "\u2194"},  {4, "\u2666"},
    {27, "\u2190"},  {241, "\u00B1"}, {248, "\u00B0"},
};

TEST(FoundConsole, GlyphsInBothCharsets) {
    std::string out;
    {
        CharsetGuard g(Charset::Utf8);
        for (const GlyphCase& c : kGlyphs) {
            EXPECT_EQ(glyphText(c.code), c.utf8) << int(c.code);
            for (unsigned char byte : glyphText(c.code)) {
                EXPECT_GE(byte, 0x20) << "control byte written for " << int(c.code);
            }
        }
        runCaptured("", [] { putGlyph(kGlyphFullBlock); putGlyph(kGlyphDiamond); }, &out);
        EXPECT_EQ(out, "\u2588\u2666");
    }
    {
        CharsetGuard g(Charset::Cp437);
        for (const GlyphCase& c : kGlyphs) {
            EXPECT_EQ(glyphText(c.code), std::string(1, static_cast<char>(c.code))) << int(c.code);
        }
        runCaptured("", [] { putGlyph(kGlyphDegree); }, &out);
        EXPECT_EQ(out, "\xf8");
    }
}

TEST(FoundConsole, CharsetComesFromTheEnvironment) {
    const char* before = std::getenv("HALVENOR_CHARSET");
    const std::string saved = before != nullptr ? before : "";
    ASSERT_EQ(setenv("HALVENOR_CHARSET", "cp437", 1), 0);
    resetConsole();
    EXPECT_EQ(consoleCharset(), Charset::Cp437);
    EXPECT_EQ(glyphText(kGlyphVerticalLine), "\xb3");
    ASSERT_EQ(setenv("HALVENOR_CHARSET", "utf8", 1), 0);
    resetConsole();
    EXPECT_EQ(consoleCharset(), Charset::Utf8);
    unsetenv("HALVENOR_CHARSET");
    resetConsole();
    EXPECT_EQ(consoleCharset(), Charset::Utf8);
    if (before != nullptr) setenv("HALVENOR_CHARSET", saved.c_str(), 1);
    resetConsole();
}

TEST(FoundConsole, IntegerReadsLeaveTheRestOfTheLine) {
    std::string out;
    int16_t a = 0, b = 0, c = 0;
    // Blank lines are skipped; what follows a number is read by the next prompt.
    runCaptured("\n\n  12 34\n-7\n", [&] { readInt16(&a); readInt16(&b); readInt16(&c); }, &out);
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 34);
    EXPECT_EQ(c, -7);
    EXPECT_EQ(out, "");
}

TEST(FoundConsole, BadInputDiscardsTheLineAndKeepsTheValue) {
    std::string out;
    int16_t v = 99;
    bool first = true, second = false;
    runCaptured("abc 5\n7\n", [&] { first = readInt16(&v); second = readInt16(&v); }, &out);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(v, 7);  // not the 5 of the discarded line
    // A number directly followed by text: the text is the next prompt's.
    int32_t n = 0;
    bool ok = true;
    runCaptured("12abc\n3\n", [&] { readInt32(&n); ok = readInt32(&n); readInt32(&n); }, &out);
    EXPECT_FALSE(ok);
    EXPECT_EQ(n, 3);
    double d = 1.5;
    runCaptured("x\n", [&] { ok = readDouble(&d); }, &out);
    EXPECT_FALSE(ok);
    EXPECT_EQ(d, 1.5);
}

TEST(FoundConsole, HugeNumbersClampToTheField) {
    struct Case { const char* input; int16_t want16; int32_t want32; };
    for (Case c : {Case{"65539\n", INT16_MAX, 65539}, {"-65539\n", INT16_MIN, -65539},
                   {"1000000000000\n", INT16_MAX, INT32_MAX},
                   {"-99999999999999999999999\n", INT16_MIN, INT32_MIN}}) {
        std::string out;
        int16_t v16 = 0;
        int32_t v32 = 0;
        runCaptured(c.input, [&] { readInt16(&v16); }, &out);
        runCaptured(c.input, [&] { readInt32(&v32); }, &out);
        EXPECT_EQ(v16, c.want16) << c.input;
        EXPECT_EQ(v32, c.want32) << c.input;
    }
    std::string out;
    double d = 0;
    runCaptured("1e999\n", [&] { readDouble(&d); }, &out);
    EXPECT_EQ(d, 1.7976931348623157e308);
}

TEST(FoundConsole, DoubleAndTripleReads) {
    std::string out;
    double a = 0, b = 0, c = 0, d = 0;
    int count = 0;
    runCaptured("35.25,-31.5, 2e1\n", [&] { count = readDoubleTriple(&a, &b, &c); }, &out);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(a, 35.25);
    EXPECT_EQ(b, -31.5);
    EXPECT_EQ(c, 20.0);
    // Without the commas only the first converts; the rest is the next read's.
    runCaptured("1.5 2.5\n", [&] { count = readDoubleTriple(&a, &b, &c); readDouble(&d); }, &out);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(a, 1.5);
    EXPECT_EQ(d, 2.5);
    runCaptured("-.5\n", [&] { readDouble(&d); }, &out);
    EXPECT_EQ(d, -0.5);
}

TEST(FoundConsole, WordsAreBounded) {
    std::string out;
    char word[8] = {};
    char next[8] = {};
    char guard[4] = "ok";
    runCaptured("  abcdefghijklmnop next\n",
                [&] { readWord(word, sizeof word); readWord(next, sizeof next); }, &out);
    EXPECT_STREQ(word, "abcdefg");
    EXPECT_STREQ(next, "next");
    EXPECT_STREQ(guard, "ok");
}

TEST(FoundConsole, EndOfInputEndsWithStatusZero) {
    std::string out;
    int16_t v16;
    int32_t v32;
    double d;
    char w[4];
    EXPECT_EQ(runCaptured("", [&] { readInt16(&v16); }, &out), 0);
    EXPECT_EQ(out, "\n");
    EXPECT_EQ(runCaptured("  \n\n", [&] { readInt32(&v32); }, &out), 0);
    EXPECT_EQ(runCaptured("", [&] { readDouble(&d); }, &out), 0);
    EXPECT_EQ(runCaptured("", [&] { readDoubleTriple(&d, &d, &d); }, &out), 0);
    EXPECT_EQ(runCaptured("", [&] { readWord(w, sizeof w); }, &out), 0);
    // A prompt that loops on bad answers still ends when the input does.
    int loops = 0;
    EXPECT_EQ(runCaptured("x\ny\n", [&] {
        for (;;) { ++loops; readInt16(&v16); }
    }, &out), 0);
    EXPECT_EQ(loops, 3);
}

TEST(FoundConsole, ReadLimitCountsAsEndOfInput) {
    std::string out;
    int16_t v = 0;
    console_read_limit = 2;
    console_reads = 0;
    int status = runCaptured("1\n2\n3\n", [&] { readInt16(&v); readInt16(&v); readInt16(&v); }, &out);
    console_read_limit = 0;
    console_reads = 0;
    EXPECT_EQ(status, 0);
    EXPECT_EQ(v, 2);
}

TEST(FoundConsole, ClsAndPauseOffATerminal) {
    std::string out;
    int16_t v = 0;
    runCaptured("8\n", [&] { cls(); pauseConsole(); readInt16(&v); }, &out);
    EXPECT_EQ(out, "Press any key to continue . . . \n");
    EXPECT_EQ(v, 8);  // the pause consumed no input
}

TEST(FoundConsole, ProgramEndIsRedirected) {
    std::string out;
    EXPECT_EQ(runCaptured("", [] { conPuts("bye"); programEnd(3); }, &out), 3);
    EXPECT_EQ(out, "bye");
}

std::string legendBytes(const std::string& bytes) {
    std::string out;
    runCaptured("", [&] {
        for (unsigned char b : bytes) conPutLegendByte(b);
        conEndLegendText();
    }, &out);
    return out;
}

TEST(FoundConsole, LegendTextTranscoding) {
    const std::string text = "A\xc2\xb0 \xe2\x96\x88\xe2\x82\xac\xf0\x9f\x98\x80\n";  // A° █€😀
    {
        CharsetGuard g(Charset::Utf8);
        EXPECT_EQ(legendBytes(text), text);
    }
    CharsetGuard g(Charset::Cp437);
    EXPECT_EQ(legendBytes(text), "A\xf8 \xdb??\n");
    // Broken sequences become one '?' each and the text goes on.
    EXPECT_EQ(legendBytes("\xc3" "A\x80" "B\xe2\x96"), "?A?B?");
    EXPECT_EQ(legendBytes("\xe2\x94\x82\xe2\x95\xab"), "\xb3\xd7");  // │ ╫
}

TEST(FoundConsole, FormattedOutput) {
    std::string out;
    std::string long_text(3000, 'x');
    runCaptured("", [&] { conPrintf("%d|%s|", 42, long_text.c_str()); conPutc('!'); }, &out);
    EXPECT_EQ(out, "42|" + long_text + "|!");
}

}  // namespace
