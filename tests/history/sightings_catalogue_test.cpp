// The sightings catalogue readers: each format on a small sample with a bad
// row, refused inputs, and the catalogues the program ships.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <unistd.h>

#include "history/sightings_catalogue.h"

namespace {

std::string fixture(const std::string& name) { return std::string(HALVENOR_FIXTURES) + "/sightings/" + name; }
std::string shipped(const std::string& name) {
    return std::string(HALVENOR_SOURCE_DIR) + "/data/sightings/" + name;
}

bool mentions(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(SightingsCatalogue, YallopSampleReadsEveryGoodRowAndNamesTheBadOnes) {
    const std::string path = fixture("yallop_sample.csv");
    const SightingReadResult r = readSightingCatalogue(path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.catalogue, SightingCatalogue::kYallop1998);
    ASSERT_EQ(r.bad_rows, 2u);
    ASSERT_EQ(r.problems.size(), 2u);
    EXPECT_EQ(r.problems[0], path + ":4: lat \"north\" is not a number");
    EXPECT_TRUE(mentions(r.problems[1], path + ":6: d \"30\"")) << r.problems[1];

    ASSERT_EQ(r.rows.size(), 4u);
    const Sighting& m = r.rows[0];  // No 37, a last sighting of the old crescent
    EXPECT_EQ(m.line, 2);
    EXPECT_TRUE(m.morning);
    const Sighting& e = r.rows[1];  // No 73
    EXPECT_EQ(e.line, 3);
    EXPECT_FALSE(e.morning);
    EXPECT_EQ(e.year, 1879);
    EXPECT_EQ(e.month, 7);
    EXPECT_EQ(e.day, 22);
    EXPECT_DOUBLE_EQ(e.latitude_deg, 38.0);
    EXPECT_DOUBLE_EQ(e.longitude_deg, 23.7);
    EXPECT_DOUBLE_EQ(e.altitude_m, 0.0);
    EXPECT_DOUBLE_EQ(e.arcl_deg, 42.2);
    EXPECT_DOUBLE_EQ(e.arcv_deg, 19.1);
    EXPECT_DOUBLE_EQ(e.daz_deg, 37.8);
    EXPECT_DOUBLE_EQ(e.width_arcmin, 4.1);
    EXPECT_DOUBLE_EQ(e.q, 2.804);
    EXPECT_DOUBLE_EQ(e.age_hours, 81.4);
    EXPECT_DOUBLE_EQ(e.lag_minutes, 99.3);
    EXPECT_DOUBLE_EQ(e.conjunction_jd, 2407549.879);
    EXPECT_TRUE(std::isnan(e.best_time_ut_hours));
    EXPECT_TRUE(std::isnan(e.sunset_ut_hours));
    EXPECT_EQ(e.observed, "V");
    EXPECT_TRUE(e.seen_by_eye);
    EXPECT_TRUE(e.seen_any);

    // I(I): not seen even with optical aid; I(B): seen with binoculars only.
    EXPECT_EQ(r.rows[2].observed, "I(I)");
    EXPECT_FALSE(r.rows[2].seen_by_eye);
    EXPECT_FALSE(r.rows[2].seen_any);
    EXPECT_EQ(r.rows[3].observed, "I(B)");
    EXPECT_FALSE(r.rows[3].seen_by_eye);
    EXPECT_TRUE(r.rows[3].seen_any);
    EXPECT_EQ(r.rows[3].line, 7);
}

TEST(SightingsCatalogue, SchaeferOdehSampleTakesBothDateOrdersAndCrLf) {
    const std::string path = fixture("schaefer_odeh_sample.csv");
    const SightingReadResult r = readSightingCatalogue(path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.catalogue, SightingCatalogue::kSchaeferOdeh);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0], path + ":4: so \"X\" is not a known observation code");
    ASSERT_EQ(r.rows.size(), 3u);

    const Sighting& a = r.rows[0];
    EXPECT_EQ(a.year, 2002);
    EXPECT_EQ(a.month, 12);
    EXPECT_EQ(a.day, 4);
    EXPECT_NEAR(a.best_time_ut_hours, 14.0 + 50.0 / 60.0 + 48.0 / 3600.0, 1e-12);
    EXPECT_DOUBLE_EQ(a.latitude_deg, 30.9);
    EXPECT_DOUBLE_EQ(a.longitude_deg, 35.8);
    EXPECT_DOUBLE_EQ(a.age_hours, 7.26);
    EXPECT_DOUBLE_EQ(a.width_arcmin, 0.03);
    EXPECT_DOUBLE_EQ(a.arcl_deg, 3.31);
    EXPECT_DOUBLE_EQ(a.arcv_deg, 1.6);
    EXPECT_DOUBLE_EQ(a.daz_deg, 2.9);
    EXPECT_TRUE(std::isnan(a.q));
    EXPECT_EQ(a.observed, "I");
    EXPECT_FALSE(a.seen_any);

    // Schaefer's rows write the date day first.
    const Sighting& s = r.rows[1];
    EXPECT_EQ(s.line, 3);
    EXPECT_EQ(s.year, 1864);
    EXPECT_EQ(s.month, 8);
    EXPECT_EQ(s.day, 4);
    EXPECT_EQ(r.rows[2].line, 5);
}

TEST(SightingsCatalogue, IcopSampleReadsQuotedFieldsTimesAndFlags) {
    const std::string path = fixture("icop_sample.csv");
    const SightingReadResult r = readSightingCatalogue(path);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.catalogue, SightingCatalogue::kIcop);
    ASSERT_EQ(r.problems.size(), 2u);
    EXPECT_EQ(r.problems[0], path + ":4: y_bino \"maybe\" is neither TRUE nor FALSE");
    EXPECT_EQ(r.problems[1], path + ":5: 4 fields, the header has 28");
    ASSERT_EQ(r.rows.size(), 3u);

    const Sighting& a = r.rows[0];
    EXPECT_EQ(a.year, 2009);
    EXPECT_EQ(a.month, 12);
    EXPECT_EQ(a.day, 16);
    EXPECT_DOUBLE_EQ(a.latitude_deg, 10.6228284);
    EXPECT_DOUBLE_EQ(a.longitude_deg, 10.0287754);
    EXPECT_NEAR(a.sunset_ut_hours, 17.0 + 1.0 / 60.0, 1e-12);
    EXPECT_NEAR(a.moonset_ut_hours, 17.0 + 4.0 / 60.0, 1e-12);
    // Conjunction 16 December 2009 12:02 UT.
    EXPECT_NEAR(a.conjunction_jd, 2455181.5 + 12.0 / 24.0 + 2.0 / 1440.0, 1e-9);
    EXPECT_NEAR(a.age_hours, 0.207683794 * 24.0, 1e-9);
    EXPECT_NEAR(a.lag_minutes, 0.064930498 * 60.0, 1e-9);
    EXPECT_TRUE(std::isnan(a.arcl_deg));
    EXPECT_EQ(a.observed, "not seen");
    EXPECT_FALSE(a.morning);
    EXPECT_FALSE(a.seen_any);

    const Sighting& b = r.rows[1];  // the city field "Bongao, Sanga-Sanga" holds a comma
    EXPECT_EQ(b.line, 3);
    EXPECT_DOUBLE_EQ(b.longitude_deg, 119.7564702);
    EXPECT_EQ(b.observed, "eye");
    EXPECT_TRUE(b.seen_by_eye);

    const Sighting& c = r.rows[2];  // telescope only
    EXPECT_EQ(c.line, 6);
    EXPECT_EQ(c.observed, "telescope");
    EXPECT_FALSE(c.seen_by_eye);
    EXPECT_TRUE(c.seen_any);
}

TEST(SightingsCatalogue, SunsetOnTheNextUtDayCountsFromTheRowsDate) {
    const std::string header =
        "hijri_month,conj,Date,country,city,state,x_atmosphere,x_sky,lat,long,alt,sunset,moonset,"
        "x_setsLag_hr,x_age_day,x_moon_phase,moon_alt,sun_alt,x_alt_diff,moon_az,sun_az,x_az_diff,"
        "x_sky_dist,x_elong,y_eye,y_bino,y_tele,y_ccd\n";
    const std::string row =
        "41-1,31/12/2019 23:00,01/01/2020,USA,Honolulu,HI,clear,clear,21.3,-157.8,1200,"
        "02/01/2020 04:05,01/01/2020 23:59,0.5,1.2,0.01,1:0,0:0,0.1,1:0,1:0,0.1,0.1,0.1,"
        "false,FALSE,False,TRUE\n";
    const SightingReadResult r = parseSightingCatalogue(header + row, "hawaii.csv");
    ASSERT_TRUE(r.ok) << r.error;
    ASSERT_EQ(r.rows.size(), 1u) << (r.problems.empty() ? "" : r.problems[0]);
    EXPECT_NEAR(r.rows[0].sunset_ut_hours, 24.0 + 4.0 + 5.0 / 60.0, 1e-12);
    EXPECT_NEAR(r.rows[0].moonset_ut_hours, 23.0 + 59.0 / 60.0, 1e-12);
    EXPECT_DOUBLE_EQ(r.rows[0].altitude_m, 1200.0);
    EXPECT_EQ(r.rows[0].observed, "ccd");
    EXPECT_FALSE(r.rows[0].seen_by_eye);
    EXPECT_TRUE(r.rows[0].seen_any);
}

TEST(SightingsCatalogue, RefusesWhatIsNotACatalogue) {
    const std::string unknown = fixture("unknown_header.csv");
    SightingReadResult r = readSightingCatalogue(unknown);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.rows.empty());
    EXPECT_TRUE(mentions(r.error, unknown + ":1: unknown header \"No,Y,M,D,Lat,Long,Seen\"")) << r.error;

    r = parseSightingCatalogue("\n\r\n  \n", "blank.csv");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, "blank.csv: empty, not a sightings catalogue");

    r = readSightingCatalogue(fixture("no_such_file.csv"));
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(mentions(r.error, "No such file")) << r.error;

    r = readSightingCatalogue(HALVENOR_FIXTURES);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(mentions(r.error, "not a regular file")) << r.error;

    // A text over the size limit is refused before any line is looked at.
    const std::string big(kMaxSightingFileBytes + 1, '\n');
    r = parseSightingCatalogue(big, "big.csv");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(mentions(r.error, "big.csv: larger than 16 MB")) << r.error;

    // The same for a file, without reading it whole.
    std::string name = ::testing::TempDir() + "halvenor_sightings_XXXXXX";
    const int fd = mkstemp(name.data());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, static_cast<off_t>(kMaxSightingFileBytes) + 1), 0);
    close(fd);
    r = readSightingCatalogue(name);
    std::remove(name.c_str());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(mentions(r.error, "larger than 16 MB")) << r.error;
}

TEST(SightingsCatalogue, ManyBadRowsKeepABoundedListAndCountThemAll) {
    std::string text = "No,Y,M,D,M/E,JD,Lat,Long,ARCL,ARCV,DAZ,Age,Lag,pi,W',q,Visibility,Prediction\n";
    for (int i = 0; i < 1000; ++i) text += "1,2,3\n";
    text += "\"unclosed,1870,7,25,M,4271.971,38,23.7,40.3,31.1,-26.1,-81.2,-173.7,55.4,3.6,3.73,V,V\n";
    text += "37,1870,7,25,E,4271.971,38,23.7,40.3,31.1,-26.1,-81.2,-173.7,55.4,3.6,3.73,V,V";  // no newline
    const SightingReadResult r = parseSightingCatalogue(text, "bad.csv");
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.bad_rows, 1001u);
    EXPECT_EQ(r.problems.size(), kMaxSightingProblems);
    EXPECT_EQ(r.problems.front(), "bad.csv:2: 3 fields, the header has 18");
    ASSERT_EQ(r.rows.size(), 1u);
    EXPECT_EQ(r.rows[0].line, 1003);
}

// The catalogues shipped with the program read whole, with the counts
// their README gives and the observed codes tallied by hand.
TEST(SightingsCatalogue, ShippedCataloguesReadWhole) {
    struct Case {
        const char* file;
        SightingCatalogue catalogue;
        std::size_t rows, morning, seen_by_eye, seen_any;
    };
    const Case cases[] = {
        {"yallop1998_tn69_sightings.csv", SightingCatalogue::kYallop1998, 295, 24, 207, 234},
        {"schaefer_odeh_allawi2022_sightings.csv", SightingCatalogue::kSchaeferOdeh, 366, 0, 124, 232},
        {"icop_2009_2020_sightings.csv", SightingCatalogue::kIcop, 2133, 0, 838, 1176},
    };
    for (const Case& c : cases) {
        const SightingReadResult r = readSightingCatalogue(shipped(c.file));
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(r.catalogue, c.catalogue) << c.file;
        EXPECT_EQ(r.bad_rows, 0u) << c.file << ": " << (r.problems.empty() ? "" : r.problems[0]);
        std::size_t morning = 0, eye = 0, any = 0;
        for (const Sighting& s : r.rows) {
            morning += s.morning;
            eye += s.seen_by_eye;
            any += s.seen_any;
        }
        EXPECT_EQ(r.rows.size(), c.rows) << c.file;
        EXPECT_EQ(morning, c.morning) << c.file;
        EXPECT_EQ(eye, c.seen_by_eye) << c.file;
        EXPECT_EQ(any, c.seen_any) << c.file;
    }
}

}  // namespace
