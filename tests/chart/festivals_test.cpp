// The festival rules by era: day labels with their postponements, the
// annual holy days of the bands, and the count of fifty days to Shavuot.
#include <gtest/gtest.h>

#include <string>

#include "chart/chart_style.h"
#include "chart/festivals.h"
#include "platform/console.h"
#include "support/harness.h"

namespace {

constexpr int16_t kSun = 0, kMon = 1, kTue = 2, kWed = 3, kThu = 4, kFri = 5, kSat = 6;

struct LabelCase {
    const char* what;
    int32_t am;
    int16_t month;
    int16_t day;
    int16_t weekday;
    int16_t months;
    int16_t prev_length;
    bool first_row;
    const char* label;  // nullptr: no label
};

}  // namespace

TEST(ChartFestivals, DayLabelsByEraAndPostponement) {
    const LabelCase cases[] = {
        {"new moon before the Exodus", 2508, 1, 1, kWed, 12, 0, true, "New Moon "},
        {"no Passover before the Exodus", 2508, 1, 14, kWed, 12, 0, false, nullptr},
        {"VII 1 before the Exodus", 2508, 7, 1, kMon, 12, 29, true, "New Moon "},
        {"no Atonement before the Exodus", 2508, 7, 10, kWed, 12, 29, false, nullptr},
        {"Passover 14", 2509, 1, 14, kWed, 12, 0, false, "Passover "},
        {"Passover 15", 2509, 1, 15, kThu, 12, 0, false, "Passover "},
        {"Sheaf", 2509, 1, 16, kFri, 12, 0, false, " Sheaf   "},
        {"seventh of Unleavened Bread", 2509, 1, 21, kWed, 12, 0, false, "7thULB   "},
        {"no second Passover at 2509", 2509, 2, 14, kWed, 12, 30, false, nullptr},
        {"second Passover from 2510", 2510, 2, 14, kWed, 12, 30, false, "2nd Pass."},
        {"Trumpets", 2509, 7, 1, kMon, 12, 29, true, "Shofarim "},
        {"Atonement", 2509, 7, 10, kWed, 12, 29, false, "Y. Kippur"},
        {"Tabernacles", 2509, 7, 15, kMon, 12, 29, false, "Sukkot   "},
        {"Eighth Day", 2509, 7, 22, kMon, 12, 29, false, "8th Day  "},
        {"no fasts before 3554", 3553, 4, 17, kWed, 12, 29, false, nullptr},
        {"fast of IV", 3554, 4, 17, kWed, 12, 29, false, "Fast     "},
        {"fast of IV not on the Sabbath", 3554, 4, 17, kSat, 12, 29, false, nullptr},
        {"fast of IV moved to Sunday", 3554, 4, 18, kSun, 12, 29, false, "Fast     "},
        {"18 of IV on a weekday", 3554, 4, 18, kMon, 12, 29, false, nullptr},
        {"fast of V", 3554, 5, 9, kTue, 12, 29, false, "Fast Day "},
        {"fast of V not on the Sabbath", 3554, 5, 9, kSat, 12, 29, false, nullptr},
        {"fast of V moved to Sunday", 3554, 5, 10, kSun, 12, 29, false, "Fast Day "},
        {"Gedaliah in the first row", 3554, 7, 3, kWed, 12, 29, true, "Fast Ged "},
        {"Gedaliah in a later row", 3554, 7, 3, kSun, 12, 29, false, "Fast Ged."},
        {"Gedaliah not on the Sabbath", 3554, 7, 3, kSat, 12, 29, true, nullptr},
        {"Gedaliah moved to Sunday", 3554, 7, 4, kSun, 12, 29, false, "Fast Ged."},
        {"fast of X", 3554, 10, 10, kThu, 12, 29, false, "Fast     "},
        {"fast of X moved to Sunday", 3554, 10, 11, kSun, 12, 29, false, "Fast     "},
        {"no Purim before 3667", 3666, 12, 14, kWed, 12, 30, false, nullptr},
        {"Esther on the 13th", 3667, 12, 13, kTue, 12, 30, false, "Fast Est."},
        {"Esther not on the Sabbath", 3667, 12, 13, kSat, 12, 30, false, nullptr},
        {"Esther moved to Thursday", 3667, 12, 11, kThu, 12, 30, false, "Fast Est."},
        {"11th on another day", 3667, 12, 11, kWed, 12, 30, false, nullptr},
        {"Purim", 3667, 12, 14, kWed, 12, 30, false, "Purim    "},
        {"Shushan Purim", 3667, 12, 15, kThu, 12, 30, false, "P.Shushan"},
        {"no Purim in XII of 13 months", 3667, 12, 14, kWed, 13, 30, false, nullptr},
        {"no Esther in XII of 13 months", 3667, 12, 11, kThu, 13, 30, false, nullptr},
        {"Purim in ADAR II", 3667, 13, 14, kWed, 13, 29, false, "Purim    "},
        {"Esther in ADAR II", 3667, 13, 13, kTue, 13, 29, false, "Fast Est."},
        {"no Hanukah before 3976", 3975, 9, 25, kWed, 12, 30, false, nullptr},
        {"X 1 before Hanukah's era", 3975, 10, 1, kWed, 12, 29, true, "New Moon "},
        {"Hanukah from IX 25", 3976, 9, 25, kWed, 12, 30, false, "Hanukah  "},
        {"not IX 24", 3976, 9, 24, kTue, 12, 30, false, nullptr},
        {"IX 30", 3976, 9, 30, kTue, 12, 30, false, "Hanukah  "},
        {"X 1 after 29-day IX", 3976, 10, 1, kWed, 12, 29, true, "Hanukah  "},
        {"X 3 after 29-day IX", 3976, 10, 3, kFri, 12, 29, true, "Hanukah  "},
        {"X 4 after 29-day IX", 3976, 10, 4, kSat, 12, 29, true, nullptr},
        {"X 2 after 30-day IX", 3976, 10, 2, kThu, 12, 30, true, "Hanukah  "},
        {"X 3 after 30-day IX", 3976, 10, 3, kFri, 12, 30, true, nullptr},
    };
    for (const LabelCase& c : cases) {
        ChartStyle style;
        const char* got = dayLabel(style, c.am, c.month, c.day, c.weekday, c.months, c.prev_length,
                                   c.first_row);
        if (c.label == nullptr) {
            EXPECT_EQ(got, nullptr) << c.what << ": " << got;
        } else {
            ASSERT_NE(got, nullptr) << c.what;
            EXPECT_STREQ(got, c.label) << c.what;
            EXPECT_EQ(std::string(got).size(), 9u) << c.what;
        }
    }
}

TEST(ChartFestivals, ShavuotLabelAndPlainChart) {
    ChartStyle style;
    style.shavuot_weekday = kTue;
    EXPECT_STREQ(dayLabel(style, 2509, 3, 6, kTue, 12, 29, false), "Shavuot  ");
    EXPECT_EQ(dayLabel(style, 2509, 3, 13, kTue, 12, 29, false), nullptr) << "only the first week";
    EXPECT_EQ(dayLabel(style, 2508, 3, 6, kTue, 12, 29, false), nullptr);
    style.shavuot_weekday = -1;
    EXPECT_EQ(dayLabel(style, 2509, 3, 6, kTue, 12, 29, false), nullptr) << "once used";

    style.plain_chart = 1;
    EXPECT_EQ(dayLabel(style, 4000, 1, 1, kTue, 12, 0, true), nullptr);
    EXPECT_EQ(dayLabel(style, 4000, 7, 10, kTue, 12, 29, false), nullptr);
}

TEST(ChartFestivals, AnnualHolyDaysOfTheBands) {
    struct Case {
        int32_t am;
        int16_t month;
        int16_t day;
        int16_t weekday;
        bool holy;
    };
    const Case cases[] = {
        {2509, 1, 15, kThu, true},  {2509, 1, 21, kWed, true},  {2509, 1, 14, kWed, false},
        {2509, 1, 16, kFri, false}, {2509, 7, 1, kMon, true},   {2509, 7, 10, kWed, true},
        {2509, 7, 15, kMon, true},  {2509, 7, 22, kMon, true},  {2509, 7, 3, kWed, false},
        {2508, 1, 15, kThu, false}, {2508, 7, 1, kMon, false},  {3667, 12, 14, kWed, false},
        {3976, 9, 25, kWed, false}, {3554, 5, 9, kTue, false},  {2509, 3, 5, kTue, true},
        {2509, 3, 12, kTue, false}, {2509, 3, 6, kWed, false},
    };
    for (const Case& c : cases) {
        ChartStyle style;
        style.shavuot_weekday_band = kTue;
        style.shavuot_weekday = -1;  // the label copy does not decide the bands
        EXPECT_EQ(isAnnualHolyDay(style, c.am, c.month, c.day, c.weekday), c.holy)
            << c.am << " " << c.month << "/" << c.day;
    }
}

TEST(ChartFestivals, SunsetCellsOnlyAfterTheSixThousandthYear) {
    EXPECT_FALSE(sunsetCellsShown(6000));
    EXPECT_TRUE(sunsetCellsShown(6001));
    EXPECT_TRUE(sunsetCellsShown(40000));
}

// The count from 16 Aviv (a day III) over months of 30 and 29 days: count
// 1 on the Sheaf, the week after each Sabbath, 49 on 5 of III, the 50th on
// 6 of III, and the end of the count on the 51st day.
TEST(ChartFestivals, CountFromTheSheafOnDayThree) {
    ChartStyle style;
    const int16_t lengths[] = {30, 29, 30};
    int16_t weekday = (kTue - 15 + 7 * 3) % 7;  // 1 Aviv
    std::string cells[3][31];
    for (int16_t m = 0; m < 3; ++m) {
        for (int16_t d = 1; d <= lengths[m]; ++d) {
            if (m == 0 && d == 9) captureShavuotWeekday(style, weekday);
            std::string out;
            bool counted = false;
            runCaptured(
                "",
                [&] {
                    setConsoleCharset(Charset::Cp437);
                    counted = omerStep(style, 1, 2509, static_cast<int16_t>(m + 1), d, weekday);
                    if (counted) printCountCell(style, d);
                },
                &out);
            cells[m][d] = out;
            if (counted) {
                EXPECT_EQ(out.size(), 10u) << m + 1 << "/" << d << " '" << out << "'";
            }
            weekday = static_cast<int16_t>((weekday + 1) % 7);
        }
    }
    setConsoleCharset(Charset::Utf8);
    EXPECT_EQ(style.shavuot_weekday, kTue);
    EXPECT_EQ(style.shavuot_weekday_band, kTue);
    EXPECT_EQ(cells[0][15], "");
    EXPECT_EQ(cells[0][16], "\xB3" "16-0-1   ");
    EXPECT_EQ(cells[0][20], "\xB3" "20-1-5   ");  // the first Sabbath of the count
    EXPECT_EQ(cells[0][30], "\xB3" "30-2-15  ");
    EXPECT_EQ(cells[1][1], "\xB3" "1-2-16   ");
    EXPECT_EQ(cells[2][5], "\xB3" "5-7-49   ");
    EXPECT_EQ(cells[2][6], "\xB3" "6-50th   ");
    EXPECT_EQ(cells[2][7], "");
    EXPECT_EQ(cells[2][8], "");
    EXPECT_EQ(style.omer_count, 0);
    EXPECT_EQ(style.omer_week, 0);
    EXPECT_EQ(style.omer_active, 0);
    // Shavuot is the day of the 50th count.
    EXPECT_STREQ(dayLabel(style, 2509, 3, 6, kTue, 12, 29, false), "Shavuot  ");
}

TEST(ChartFestivals, NoCountBeforeTheExodusOrWhenSwitchedOff) {
    for (int variant = 0; variant < 2; ++variant) {
        ChartStyle style;
        int32_t am = variant == 0 ? 2508 : 4000;
        const int16_t counting = variant == 1 ? 0 : 1;  // the session's switch
        int counted = 0;
        for (int16_t d = 1; d <= 30; ++d) counted += omerStep(style, counting, am, 1, d, static_cast<int16_t>(d % 7));
        EXPECT_EQ(counted, 0);
        EXPECT_EQ(style.omer_count, 0);
    }
}

TEST(ChartFestivals, PlainChartCapturesNoShavuotWeekday) {
    ChartStyle style;
    style.plain_chart = 1;
    captureShavuotWeekday(style, kThu);
    EXPECT_EQ(style.shavuot_weekday, 0);
    EXPECT_EQ(style.shavuot_weekday_band, 0);
}
