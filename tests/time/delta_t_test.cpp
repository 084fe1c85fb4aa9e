// Delta T: the era chain with its sigma and formula texts, the yearly
// table's interpolation and tidal term, the polynomial set, and the years
// before the model.
#include "time/delta_t.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>


namespace {

struct EraCase {
    const char* name;
    double Y;
    bool polynomials;
    double dt;      // seconds
    double dt_tol;
    double sigma;   // seconds
    double sigma_tol;
    const char* text;  // the formula text given with the value ("" none)
};

const char kPresentText[] =
    "63.86+0.3345T-0.060374T^2+0.0017275T^3+\n"
    "                 0.000651814T^4+0.00002373599T^5, T=Y-1999";
const char kEra5Text[] = "120-0.9808T-0.01532T^2+T^3/7129, Y-1599";

const EraCase kEraCases[] = {
    {"J2000", 1999.0, false, 63.86, 1e-12, 0.1, 1e-12, kPresentText},
    {"year0_exact", 0.0, false, 10583.6, 0.0, 264.70088, 1e-4,
     "10583.6-1014.41T+33.78311T^2-5.952053T^3-0.1798452T^4\n"
     "              +0.022174192T^5+0.0090316521T^6, T=Y/100"},
    {"minus500_era9", -500.0, false, 17203.66, 0.005, 430.2209, 1e-3,
     "10583.6-1014.41T+33.78311T^2-5.952053T^3-0.1798452T^4\n"
     "              +0.022174192T^5+0.0090316521T^6, T=Y/100"},
    {"after_cutoff_era10", -1591.4, false, 37198.65, 0.005, 2194.7315, 1e-3,
     "-20+32T^2, T=(Y-1819)/100"},
    {"before_cutoff_joshua", -1591.5, false, -5999.17, 0.005, 2195.0637, 1e-3,
     "-20+32T^2-43200, T=(Y-1819)/100\n"
     "              ---corrected for Joshua's long day-----"},
    {"earliest_year", -2489.0, false, 16168.3648, 1e-6, 6036.7135, 1e-3,
     "-20+32T^2-43200, T=(Y-1819)/100\n"
     "              ---corrected for Joshua's long day-----"},
    {"1599_era7", 1599.0, false, 77.68, 0.005, 20.0, 0.0, "(23.58T+100.3)T+101.6, 0.01(Y-1999)"},
    {"1599_5_era5", 1599.5, false, 119.505787534, 1e-8, 5.0, 0.0, kEra5Text},
    {"1619_era5", 1619.0, false, 95.378177023, 1e-8, 5.0, 0.0, kEra5Text},
    {"1610_era5", 1610.0, false, 107.54, 0.005, 5.0, 0.0, kEra5Text},
    {"1700_table", 1700.0, false, -3.36, 0.005, 5.0, 0.0, ""},
    {"1619_5_table", 1619.5, false, 100.063, 0.001, 5.0, 0.0, ""},
    {"1950_table", 1950.0, false, 29.567, 0.001, 0.1, 0.0, ""},
    {"1700_polynomial", 1700.0, true, 8.98, 0.005, 5.0, 0.0,
     "8.83+0.1603T-0.0059285T^2+0.00013336T^3-T^4/1174000, T=Y-1699"},
    {"1950_polynomial", 1950.0, true, 29.47, 0.005, 0.1, 0.0, "29.07+0.407T-T^2/233+T^3/2547, T=Y-1949"},
    {"1610_polynomial_outside_table_era", 1610.0, true, 107.54, 0.005, 5.0, 0.0, kEra5Text},
    {"1992_era4", 1992.0, false, 59.13, 0.005, 0.1, 0.0, kPresentText},
    {"2010_era3", 2010.0, false, 67.14, 0.01, 0.1, 0.0, "62.92+0.32217*T+ 0.005589*T^2, T=Y-1999"},
    {"2100_era2", 2100.0, false, 205.10, 0.005, 47.1466, 1e-3,
     "-20+32*T^2-0.5628*(2149-Y), T=(Y-1819)/100"},
    {"3000_era1", 3000.0, false, 4443.24, 0.005, 1881.545, 1e-3, "-20+32*T^2, T=(Y-1819)/100"},
};

}  // namespace

TEST(SolarDeltaT, ErasSigmaAndTexts) {
    for (const EraCase& c : kEraCases) {
        SCOPED_TRACE(c.name);
        const DeltaTValue v = deltaT(c.Y, c.polynomials);
        EXPECT_NEAR(v.seconds, c.dt, c.dt_tol);
        EXPECT_NEAR(v.sigma, c.sigma, c.sigma_tol);
        EXPECT_FALSE(v.before_model);
        EXPECT_EQ(std::string(v.formula != nullptr ? v.formula : ""), c.text);
        // The same call gives the same value.
        EXPECT_EQ(deltaT(c.Y, c.polynomials).seconds, v.seconds);
    }
}

TEST(SolarDeltaT, TableInterpolationMatchesReferenceFixture) {
    // Reference values computed from the yearly table by an independent
    // implementation (tools/gen_delta_t_fixture.py): the first steps of the
    // table (linear only; a missing first difference), the middle, and the
    // end of the era and of the tidal term.
    std::ifstream in(std::string(HALVENOR_FIXTURES) + "/delta_t_interpolation.txt");
    ASSERT_TRUE(in) << "missing fixture delta_t_interpolation.txt";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        double Y = 0.0, expected = 0.0;
        ASSERT_TRUE(fields >> Y >> expected) << line;
        EXPECT_NEAR(deltaT(Y).seconds, expected, 1e-9) << "Y = " << Y;
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

TEST(SolarDeltaT, PolynomialsOnlyInTheTableEra) {
    const double poly = deltaT(1700.0, true).seconds;
    const double table = deltaT(1700.0).seconds;
    EXPECT_NEAR(poly - table, 8.98 + 3.36, 0.01);

    // Outside the table era the choice changes nothing.
    for (double Y : {2010.0, 1599.0, -500.0}) {
        EXPECT_EQ(deltaT(Y, true).seconds, deltaT(Y).seconds) << Y;
    }
}

TEST(SolarDeltaT, TableReproducesYearlyValuesLessTheTidalTerm) {
    // At the start of a calendar year (p = 0) every difference term vanishes.
    struct Row {
        int year;
        int hundredths;
    };
    const Row rows[] = {{1650, 4800}, {1700, 900}, {1750, 1300}, {1800, 1370}, {1850, 710},
                        {1870, 161},  {1871, 10},  {1872, -102}, {1900, -272}, {1902, -2},
                        {1903, 124},  {1950, 2915}, {1980, 5054}, {1990, 5686}};
    EXPECT_EQ(delta_t_table[0], 12400);
    EXPECT_EQ(delta_t_table[kDeltaTTableSize - 1], 5930);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.year);
        EXPECT_EQ(delta_t_table[r.year - 1620], r.hundredths);
        double Y = r.year - 1.0;
        double tide = Y < 1954.0 ? -1.915914 * std::pow(0.01 * (1954.0 - Y), 2) : 0.0;
        EXPECT_NEAR(deltaT(Y).seconds, 0.01 * r.hundredths + tide, 1e-9);
    }
}

TEST(SolarDeltaT, TableIsContinuousAcrossYearBoundaries) {
    // The interpolation must join each year to the next: a fault in a
    // difference term shows up as a jump at the integer calendar years.
    double worst = 0.0;
    for (int year = 1622; year <= 1990; ++year) {
        double Y = year - 1.0;
        double jump = std::fabs(deltaT(Y).seconds - deltaT(Y - 1e-9).seconds);
        worst = std::max(worst, jump);
    }
    EXPECT_LT(worst, 1e-6);
}

TEST(SolarDeltaT, NoValueBefore2489BC) {
    // Before the model, and for a year argument that is no number at all,
    // Delta T is taken as 0 with the unknown sigma; the caller gives the
    // notice.
    for (double Y : {-2489.01, -5000.0, std::nan("")}) {
        SCOPED_TRACE(Y);
        const DeltaTValue v = deltaT(Y);
        EXPECT_EQ(v.seconds, 0.0);
        EXPECT_EQ(v.sigma, -999.0);
        EXPECT_TRUE(v.before_model);
    }
    EXPECT_FALSE(deltaT(-2489.0).before_model);
}
