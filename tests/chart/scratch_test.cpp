#include <gtest/gtest.h>
#include <cstdio>
#include "chart/page_fixture.h"
#include "shell/year_loop.h"
TEST(ChartScratch, Years) {
        resetState(); startUp(); first_run_flag = 0;
        std::string out; 
        runCaptured("2010\n", [&]{ reckonYear(); }, &out);
        sunset_long = -86.90222222; sunset_lat = 45.37416667; time_zone = -6; dst = 1;
        std::string s = chart_fixture::drawPages(0, 2, Charset::Utf8);
        std::fputs(s.c_str(), stdout);
}
