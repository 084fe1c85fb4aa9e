#include <gtest/gtest.h>
#include <cstdio>
#include "chart/page_fixture.h"
TEST(ChartScratch, Dump) {
    resetState();
    chart_fixture::fillHandYear(2509, -1632, 3, 28, {30,29,30,29,30,29,30,29,30,29,30,29});
    std::string s = chart_fixture::drawPages(0, 2, Charset::Utf8);
    std::fputs(s.c_str(), stdout);
}
