// Start values of the year records and switches, the name table, and the
// one reset call that puts all process-wide state back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "history/places.h"
#include "reckoning/state.h"
#include "shell/reset_state.h"
#include "sky/compute.h"
#include "sky/process_sky.h"
#include "shell/year_entry.h"

namespace {

void expectStartValues() {
    EXPECT_EQ(year_am, 0);
    EXPECT_EQ(month_count, -1);
    EXPECT_EQ(equinox_jd, 0.0);
    EXPECT_EQ(first_month_adjust, 0);
    EXPECT_EQ(leap_month_adjust, 0);
    EXPECT_EQ(menu_choice, 1);
    EXPECT_EQ(new_year_request, 0);
    EXPECT_EQ(event_list_state, -1);
    EXPECT_EQ(event_month, -1);
    EXPECT_EQ(shavuot_counting, 1);
    EXPECT_EQ(sunset_long, -1.0);
    EXPECT_EQ(sunset_lat, -1.0);
    EXPECT_FALSE(sunset_place_entered);
    EXPECT_EQ(time_zone, 0.0);
    EXPECT_EQ(dst, 0);
    EXPECT_EQ(month_counter, 1);
    EXPECT_EQ(number_of_months, 12);
    EXPECT_EQ(mnths[13].jd, 0.0);
    EXPECT_EQ(mnths[0].calc_place, nullptr);
    EXPECT_EQ(holy_days[6].year, 0);
    EXPECT_EQ(month_length[12], 0);
    EXPECT_EQ(calculation_location_index, 1);
    EXPECT_STREQ(observer.place_name, "Jerusalem");
    EXPECT_EQ(printing, 0);
    EXPECT_EQ(cur_year, 1996);
    EXPECT_EQ(sky.time2[9].jd, 0.0);
    EXPECT_EQ(tod_h, 0);
}

TEST(FoundState, ResetStateRestoresStartValues) {
    resetState();
    expectStartValues();
    year_am = 4174;
    month_count = 13;
    equinox_jd = 1.0;
    first_month_adjust = 15;
    menu_choice = 9;
    event_list_state = 300;
    event_month = 4;
    shavuot_counting = 0;
    sunset_long = 12.0;
    sunset_place_entered = true;
    dst = 1;
    month_counter = 7;
    mnths[13].jd = 5.0;
    mnths[0].calc_place = "x";
    holy_days[6].year = 3;
    month_length[12] = 30;
    calculation_location_index = 8;
    setCalculationLocation(8);
    printing = 1;
    cur_year = -445;
    sky.time2[9].jd = 9.0;
    store_code = 4;
    tod_h = 18;
    resetState();
    expectStartValues();
    EXPECT_EQ(store_code, 0);
}

TEST(FoundState, NameTableGroups) {
    struct Group { int first, count; size_t width; };
    // Fixed-width groups keep the chart's columns aligned.
    for (Group g : {Group{kNameHolyDay, 7, 17}, {kNameMonth + 1, 13, 14},
                    {kNameCivilMonth + 1, 12, 3}, {kNameWeekNumeral, 7, 3},
                    {kNameWeekday, 7, 3}}) {
        for (int i = g.first; i < g.first + g.count; ++i) {
            EXPECT_EQ(std::strlen(name_table[i]), g.width) << i;
        }
    }
    EXPECT_STREQ(name_table[kNameWeekday + 4], "THR");
    EXPECT_STREQ(name_table[kNameMonth + 1], "   I AVIV     ");
    EXPECT_STREQ(name_table[kNameMonth + 13], "XIII ADAR II  ");
    EXPECT_STREQ(name_table[kNameCivilMonth + 12], "DEC");
    EXPECT_STREQ(name_table[kNameBabylonian], "Nisanu");
    EXPECT_STREQ(name_table[kNameBabylonian + 12], "Addaru II");
    EXPECT_STREQ(name_table[kNameEgyptian], "Thoth");
    EXPECT_STREQ(name_table[kNameEgyptian + 12], "Epagomenae");
    EXPECT_STREQ(name_table[kNameWeekNumeral + 6], "VII");
    EXPECT_STREQ(name_table[1], "Last High Sabbath");
    EXPECT_STREQ(name_table[6], "Last High Sabbath");
    EXPECT_STREQ(name_table[kNameTableSize - 1], "SAT");
}

}  // namespace
