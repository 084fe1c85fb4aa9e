// The year entry: typed years with the range rule, year 0, the first run,
// slot dates, and the historical-event list with its settings.
#include <gtest/gtest.h>

#include <string>

#include "chart/festivals.h"
#include "history/places.h"
#include "chart/month_page.h"
#include "platform/legend_file.h"
#include "reckoning/state.h"
#include "shell/reset_state.h"
#include "support/harness.h"
#include "time/calendar.h"
#include "sky/compute.h"
#include "sky/process_sky.h"
#include "shell/year_entry.h"

namespace {

const std::string kPrompt =
    "\n      Dates approaching the Flood Year (2484 B.C.) are likely to give"
    "\n      uncertain results. Dates of the Exodus (1632 B.C.) and after are"
    "\n      perfectly accurate.  Please enter a negative sign for B.C. years."
    "\n"
    "\n                        Enter Year (-4140 to 3000): ";
const std::string kRangeMessages =
    "Year out of range.\n"
    "You realize that the celestial mechanical theory is only good for -3000 to 3000?\n"
    "And likekly no good for dates near the flood anyway."
    "The max B.C. date is 2489, so this value will be assumed.\n";

struct Entered {
    int status;
    double jd;
    std::string out;
};

// A typed year into slot 0, with the date stored as computeForSlot asks.
Entered typeYear(const std::string& input) {
    Entered e{};
    sky.tn = 0;
    date_src = 0;
    e.status = runCaptured(input, [&] {
        store_code = 1;
        e.jd = enterYear();
    }, &e.out);
    return e;
}

TEST(FoundYearEntry, TypedYearsAndTheRangeRule) {
    struct Case { const char* input; int32_t year; bool message; };
    for (Case c : {Case{"1996\n", 1996, false}, {"-2489\n", -2489, false},
                   {"53994\n", 53994, false}, {"-2490\n", -2489, true},
                   {"53995\n", -2489, true}, {"1000000000000\n", -2489, true},
                   {"-4140\n", -2489, true}}) {
        resetState();
        Entered e = typeYear(c.input);
        SCOPED_TRACE(c.input);
        EXPECT_EQ(e.status, -1);
        EXPECT_EQ(cur_year, c.year);
        EXPECT_EQ(sky.time2[0].year, c.year);
        EXPECT_EQ(e.out, kPrompt + (c.message ? kRangeMessages : ""));
    }
    resetState();
    Entered e = typeYear("1996\n");
    EXPECT_EQ(e.jd, 2450234.5);
    EXPECT_EQ(sky.time2[0].month, 6);
    EXPECT_EQ(sky.time2[0].day, 0.0);
    EXPECT_EQ(sky.time2[0].jd, 2450234.5);
    EXPECT_EQ(sky.time2[0].weekday, 5);
    EXPECT_EQ(store_code, 0);
}

TEST(FoundYearEntry, DateStoredOnlyWhenAsked) {
    resetState();
    sky.time2[0].year = 5;
    sky.time2[0].month = 5;
    sky.tn = 0;
    date_src = 0;
    double jd = 0;
    std::string out;
    runCaptured("1996\n", [&] { jd = enterYear(); }, &out);
    EXPECT_EQ(jd, 2450234.5);
    EXPECT_EQ(sky.time2[0].year, 5);
    EXPECT_EQ(sky.time2[0].month, 5);
    EXPECT_EQ(sky.time2[0].jd, 2450234.5);  // jd and weekday are always written
}

TEST(FoundYearEntry, YearZeroAsksAgain) {
    resetState();
    Entered e = typeYear("0\n-1632\n");
    EXPECT_EQ(e.status, -1);
    EXPECT_EQ(e.out, kPrompt + "There is no year 0.\n" + kPrompt);
    EXPECT_EQ(cur_year, -1632);
    EXPECT_EQ(e.jd, 1125485.5);
    // A year 0 at the end of the input ends the run cleanly.
    resetState();
    e = typeYear("0\n");
    EXPECT_EQ(e.status, 0);
}

// A non-number is no year: the prompt comes again (its line discarded), as
// at the menu, and never reckons the year left from before; the end of the
// input still ends the program.
TEST(FoundYearEntry, NonNumberAsksForTheYearAgain) {
    resetState();
    cur_year = 700;
    time2[0].year = 1991;
    Entered e = typeYear("seven hundred\nabc 12\n1990\n");
    EXPECT_EQ(e.status, -1);
    EXPECT_EQ(e.out, kPrompt + kPrompt + kPrompt);
    EXPECT_EQ(cur_year, 1990);
    EXPECT_EQ(e.jd, calendarToJulian(1990, 6, 0));
    EXPECT_EQ(time2[0].year, 1990);

    resetState();
    cur_year = 700;
    e = typeYear("abc\n");
    EXPECT_EQ(e.status, 0);
    EXPECT_EQ(e.out, kPrompt + kPrompt + "\n");
}

TEST(FoundYearEntry, SlotDateIsUsedAsItStands) {
    resetState();
    // A slot date of the previous-equinox search below the range stays as it
    // is: no messages, no clamping.
    storeSlotDate(sky, 812466.5 - 365.0, 3);  // spring of 2490 B.C.
    ASSERT_EQ(sky.time2[3].year, -2490);
    int16_t month = sky.time2[3].month;
    double day = sky.time2[3].day;
    date_src = 1;
    store_code = 1;
    double jd = 0;
    std::string out;
    EXPECT_EQ(runCaptured("", [&] { jd = enterYear(); }, &out), -1);
    EXPECT_EQ(out, "");
    EXPECT_EQ(cur_year, -2490);
    EXPECT_EQ(jd, 812466.5 - 365.0);
    EXPECT_EQ(sky.time2[3].month, month);
    EXPECT_EQ(sky.time2[3].day, day);
}

class FoundYearEntryList : public ::testing::Test {
protected:
    void SetUp() override {
        resetState();
        setLegendFileOverride(std::string(HALVENOR_FIXTURES) + "/legend/legend.txt");
    }
    void TearDown() override { setLegendFileOverride(""); }

    // Chooses from the list with the given input; returns the run's status.
    int choose(const std::string& input, std::string* out) {
        event_list_state = 1;
        sky.tn = 0;
        date_src = 0;
        store_code = 1;
        return runCaptured(input, [&] { jd = enterYear(); }, out);
    }
    double jd = 0;
};

const std::string kListText = "\n 1. The Exodus\n 2. Manna\n43. Nehemiah\n\nEnter number: ";

TEST_F(FoundYearEntryList, EntryWithFurtherSettings) {
    std::string out;
    EXPECT_EQ(choose("43\n", &out), -1);
    EXPECT_EQ(out, kListText);
    EXPECT_EQ(cur_year, -445);
    EXPECT_EQ(event_month, 0);
    EXPECT_EQ(event_list_state, 43);
    EXPECT_EQ(calculation_location_index, 8);
    EXPECT_EQ(first_month_adjust, 15);
    EXPECT_EQ(babylonian_names, 0);
    EXPECT_EQ(plain_chart, 1);
    EXPECT_EQ(shavuot_counting, 0);
    EXPECT_EQ(sky.time2[0].year, -445);
    EXPECT_EQ(sky.time2[0].month, 6);
    EXPECT_EQ(sky.time2[0].day, 0.0);
    EXPECT_EQ(jd, calendarToJulian(-445, 6, 0));
}

TEST_F(FoundYearEntryList, NotANumberShowsTheListAgain) {
    std::string out;
    EXPECT_EQ(choose("exodus\n7\n", &out), -1);
    EXPECT_EQ(out, kListText + kListText);
    EXPECT_EQ(event_list_state, 7);
    EXPECT_EQ(cur_year, -1593);
    // End of input at the list ends the run.
    EXPECT_EQ(choose("", &out), 0);
}

TEST_F(FoundYearEntryList, OutOfRangeChoiceGivesEntryOne) {
    std::string out;
    for (const char* input : {"0\n", "56\n", "65539\n", "-3\n"}) {
        SCOPED_TRACE(input);
        resetState();
        EXPECT_EQ(choose(input, &out), -1);
        EXPECT_EQ(event_list_state, 300);
        EXPECT_EQ(cur_year, -1632);
        EXPECT_EQ(event_month, 0);
        EXPECT_EQ(shavuot_counting, 1);
    }
    choose("1\n", &out);
    EXPECT_EQ(event_list_state, 300);
    EXPECT_EQ(shavuot_counting, 0);
}

TEST_F(FoundYearEntryList, EntryTwentyReturnsToNormalUse) {
    std::string out;
    choose("5\n", &out);
    EXPECT_EQ(shavuot_counting, 0);
    choose("20\n", &out);
    EXPECT_EQ(event_list_state, -1);
    EXPECT_EQ(shavuot_counting, 1);
    EXPECT_EQ(cur_year, 34);
    EXPECT_EQ(event_month, -1);
}

TEST_F(FoundYearEntryList, KeepingEntriesUseTheSlotYear) {
    std::string out;
    for (const char* input : {"47\n", "48\n", "49\n", "51\n"}) {
        SCOPED_TRACE(input);
        event_month = 9;
        sky.time2[0].year = -587;
        EXPECT_EQ(choose(input, &out), -1);
        EXPECT_EQ(cur_year, -587);
        EXPECT_EQ(event_month, 9);
        EXPECT_EQ(jd, calendarToJulian(-587, 6, 0));
    }
}

TEST(FoundYearEntry, PresetTable) {
    resetState();
    struct Case { int16_t n; int32_t year; int16_t month; };
    for (Case c : {Case{2, -1632, 1}, {6, -1631, 1}, {13, -1586, 6}, {14, -1019, 1},
                   {21, -2, 6}, {23, 57, 0}, {27, -587, 0}, {32, -562, 11}, {39, -516, 11},
                   {41, -474, 11}, {42, -446, 8}, {46, -445, 6}, {50, -397, 0},
                   {54, -396, 0}, {55, 70, 4}}) {
        calculation_location_index = 1;
        applyPresetEntry(c.n);
        EXPECT_EQ(cur_year, c.year) << c.n;
        EXPECT_EQ(event_month, c.month) << c.n;
        EXPECT_EQ(event_list_state, c.n);
        EXPECT_EQ(calculation_location_index, (c.n == 41 || c.n == 42) ? 8 : 1) << c.n;
    }
    for (int i = 0; i < kPresetCount; ++i) {
        EXPECT_EQ(preset_list[i].number, i + 1);
        if (!preset_list[i].keeps_year) {
            EXPECT_NE(preset_list[i].year, 0);
        }
    }
}

}  // namespace
