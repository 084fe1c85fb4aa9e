// Crescent visibility: separations, Yallop's ratings and the judgement of
// an evening, on slots filled by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "history/places.h"
#include "reckoning/reckoner.h"
#include "reckoning/visibility.h"
#include "reckoning/year.h"
#include "sky/slots.h"

namespace {

constexpr double kRad = 0.017453292519943295;

// Splits degrees into the unsigned parts and sign of a slot's groups.
void splitDegrees(double deg, int16_t* d, int16_t* m, double* s, int16_t* sign) {
    *sign = deg < 0 ? -1 : 1;
    double a = std::fabs(deg);
    *d = static_cast<int16_t>(a);
    a = (a - *d) * 60.0;
    *m = static_cast<int16_t>(a);
    *s = (a - *m) * 60.0;
}

void splitHours(double hours, int16_t* h, int16_t* m, double* s) {
    *h = static_cast<int16_t>(hours);
    double a = (hours - *h) * 60.0;
    *m = static_cast<int16_t>(a);
    *s = (a - *m) * 60.0;
}

// Sets the airless topocentric and the geocentric places of a slot (degrees).
void setPlace(Sky& sky, int slot, double topo_ra, double topo_dec, double geo_ra, double geo_dec) {
    Time2& t = sky.time2[slot];
    splitHours(topo_ra / 15.0, &t.tcra_nr_h, &t.tcra_nr_m, &t.tcra_nr_s);
    splitDegrees(topo_dec, &t.tcdec_nr_d, &t.tcdec_nr_m, &t.tcdec_nr_s, &t.tcdec_nr_sign);
    splitHours(geo_ra / 15.0, &t.gcra_h, &t.gcra_m, &t.gcra_s);
    splitDegrees(geo_dec, &t.gcdec_d, &t.gcdec_m, &t.gcdec_s, &t.gcdec_sign);
}

// An evening with the Sun at RA 0, Dec 0 and the Moon `elong` degrees east
// of it along the equator, both as seen from the centre and the surface;
// altitudes give the arc of vision av.
void setEvening(Sky& sky, double elong, double av, double moon_dist_au = 384400.0 / 149598000.0,
                double sun_dist_au = 1.0) {
    setPlace(sky, 0, 0.0, 0.0, 0.0, 0.0);
    setPlace(sky, 1, elong, 0.0, elong, 0.0);
    sky.time2[0].alt_nr = -4.0;
    sky.time2[1].alt_nr = -4.0 + av;
    sky.time2[0].sun_dist = sun_dist_au;
    sky.time2[1].moon_dist = moon_dist_au;
    sky.time2[0].tbest = 16.5;
    sky.time2[0].transit_h = 9;
    sky.time2[0].transit_m = 45;
    sky.time2[0].transit_s = 0.0;
    sky.time2[0].sset_h = 16;
    sky.time2[0].sset_m = 0;
    sky.time2[0].sset_s = 0.0;
    sky.time2[1].mset_h = 17;
    sky.time2[1].mset_m = 30;
    sky.time2[1].mset_s = 30.0;
    sky.time2[1].hp_deg = 0.95;
}

double yallopCurve(double w) { return 11.8371 - 6.3226 * w + 0.7319 * w * w - 0.1018 * w * w * w; }

class VisibilityTest : public ::testing::Test {
protected:
    void SetUp() override { setCalculationLocation(observer, 1); }

    Sky sky;
    ReckonedYear y;
    Observer observer = jerusalemObserver();
    Reckoner r{sky, y, observer};
};

TEST_F(VisibilityTest, RatingsAtYallopsBoundaries) {
    const struct {
        double q;
        char letter;
    } cases[] = {
        {-0.293, 'F'}, {-0.2929, 'E'}, {-0.232, 'E'}, {-0.2319, 'D'}, {-0.160, 'D'},
        {-0.1599, 'C'}, {-0.014, 'C'}, {-0.0216, 'C'}, {-0.0139, 'B'}, {0.216, 'B'},
        {0.2161, 'A'}, {-5.0, 'F'}, {3.0, 'A'}, {std::nan(""), 'F'},
    };
    for (const auto& c : cases) EXPECT_EQ(yallopRating(c.q), c.letter) << "q = " << c.q;
}

TEST_F(VisibilityTest, SeparationsReadTheirOwnGroupsAndSigns) {
    // Topocentric: (RA 10, Dec -20) and (RA 30, Dec 15); geocentric groups
    // hold a different pair, so each operation must read its own fields.
    setPlace(sky, 0, 10.0, -20.0, 100.0, 5.0);
    setPlace(sky, 1, 30.0, 15.0, 100.0, 25.0);
    const double topo = std::acos(std::cos(20.0 * kRad) * std::cos(-20.0 * kRad) * std::cos(15.0 * kRad) +
                                  std::sin(-20.0 * kRad) * std::sin(15.0 * kRad)) / kRad;
    EXPECT_NEAR(angularSeparationTopo(sky, 0, 1), topo, 1e-9);
    EXPECT_NEAR(angularSeparationTopo(sky, 1, 0), topo, 1e-9);
    EXPECT_NEAR(angularSeparationGeo(sky, 0, 1), 20.0, 1e-9);
    // Identical places: the cosine may round above 1; the result stays 0.
    setPlace(sky, 1, 10.0, -20.0, 100.0, 5.0);
    EXPECT_EQ(angularSeparationTopo(sky, 0, 1), 0.0);
    EXPECT_EQ(angularSeparationGeo(sky, 0, 1), 0.0);
}

// The width from the observer-Sun-Moon triangle agrees with Yallop's own
// approximation W = SD (1 - cos ARCL) to within 0.03 arc minutes (the two
// differ in second-order terms of the Moon's angular radius), and q follows
// from it and the arc of vision.
TEST_F(VisibilityTest, CrescentWidthAndQFollowYallop) {
    const double moon_dist = 384400.0 / 149598000.0;
    const double sd_arcmin = std::asin(1.16044e-05 / moon_dist) / kRad * 60.0;
    for (double elong : {8.0, 12.0, 20.0, 35.0}) {
        for (double av : {6.0, 11.0}) {
            setEvening(sky, elong, av);
            std::memset(&y.mnths[2], 0, sizeof y.mnths[2]);
            judgeEvening(r, 3);
            const double w = sky.time2[1].crescent_w;
            EXPECT_NEAR(w, sd_arcmin * (1.0 - std::cos(elong * kRad)), 0.03) << elong;
            EXPECT_GT(w, 0.0);
            const double q = (av - yallopCurve(w)) / 10.0;
            const MonthRecord& rec = y.mnths[2];
            const char letter = yallopRating(q);
            if (letter == 'A' || letter == 'B') {
                EXPECT_EQ(rec.rating, letter);
                EXPECT_NEAR(rec.q, q, 1e-12);
            } else {
                EXPECT_EQ(rec.rating_prev, letter);
                EXPECT_NEAR(rec.q_prev, q, 1e-12);
            }
        }
    }
}

TEST_F(VisibilityTest, AcceptedEveningFillsItsMonthEntry) {
    setEvening(sky, 20.0, 12.0);
    MonthRecord before;
    std::memset(&before, 0x5a, sizeof before);
    y.mnths[4] = before;
    ASSERT_TRUE(judgeEvening(r, 5));
    const MonthRecord& rec = y.mnths[4];
    EXPECT_TRUE(rec.rating == 'A' || rec.rating == 'B');
    EXPECT_NEAR(rec.al, 20.0, 1e-9);
    EXPECT_NEAR(rec.av, 12.0, 1e-9);
    EXPECT_NEAR(rec.av_min, yallopCurve(rec.crescent_w), 1e-12);
    EXPECT_NEAR(rec.q, (12.0 - rec.av_min) / 10.0, 1e-12);
    EXPECT_EQ(rec.crescent_w, sky.time2[1].crescent_w);
    EXPECT_EQ(rec.tbest, 16.5);
    EXPECT_NEAR(rec.lag, 1.5 + 30.0 / 3600.0, 1e-12);
    EXPECT_EQ(rec.parallax, 0.95);
    EXPECT_EQ(rec.calc_long, observer.longitude);
    EXPECT_EQ(rec.calc_lat, observer.latitude);
    EXPECT_STREQ(rec.calc_place, "Jerusalem");
    // The previous day's values and the date fields are not touched.
    EXPECT_EQ(std::memcmp(&rec.q_prev, &before.q_prev, sizeof rec.q_prev), 0);
    EXPECT_EQ(rec.rating_prev, before.rating_prev);
    EXPECT_EQ(rec.year, before.year);
    EXPECT_EQ(std::memcmp(&rec.jd, &before.jd, sizeof rec.jd), 0);
    // The neighbouring entries are not touched either.
    EXPECT_EQ(y.mnths[3].rating, 0);
    EXPECT_EQ(y.mnths[5].rating, 0);
}

TEST_F(VisibilityTest, RejectedEveningWritesOnlyTheLastRejection) {
    setEvening(sky, 9.0, 5.0);
    MonthRecord before;
    std::memset(&before, 0x5a, sizeof before);
    y.mnths[0] = before;
    EXPECT_FALSE(judgeEvening(r, 1));
    MonthRecord after = y.mnths[0];
    EXPECT_TRUE(after.rating_prev >= 'C' && after.rating_prev <= 'F');
    EXPECT_LT(after.q_prev, -0.014);
    after.q_prev = before.q_prev;
    after.rating_prev = before.rating_prev;
    EXPECT_EQ(std::memcmp(&after, &before, sizeof after), 0);
}

// Geometries the evening search never hands over: the argument of an arc
// sine leaves -1..1, a distance vanishes, or Sun and Moon coincide. The
// evening is rated F with a finite q, never NaN.
TEST_F(VisibilityTest, DegenerateGeometryRatesFWithFiniteQ) {
    const struct {
        const char* name;
        double elong, av, moon_dist, sun_dist;
    } cases[] = {
        {"Sun and Moon coincide", 0.0, 20.0, 0.00257, 1.0},
        {"Sun-Moon distance zero", 10.0, 20.0, 1.0, 1.0},
        {"arc sine argument above 1", 40.0, 20.0, 0.5, 1.0},
        {"Moon at the observer", 10.0, 20.0, 0.0, 1.0},
        {"distances not numbers", 10.0, 20.0, std::nan(""), std::nan("")},
    };
    for (const auto& c : cases) {
        setEvening(sky, c.elong, c.av, c.moon_dist, c.sun_dist);
        if (c.moon_dist == 1.0) setPlace(sky, 1, c.elong, 0.0, 0.0, 0.0);  // geocentric coincidence
        if (c.moon_dist == 0.5) setPlace(sky, 1, c.elong, 0.0, 0.0, 0.0);
        std::memset(&y.mnths[1], 0, sizeof y.mnths[1]);
        EXPECT_FALSE(judgeEvening(r, 2)) << c.name;
        EXPECT_EQ(y.mnths[1].rating_prev, 'F') << c.name;
        EXPECT_TRUE(std::isfinite(y.mnths[1].q_prev)) << c.name;
        EXPECT_TRUE(std::isfinite(sky.time2[1].crescent_w)) << c.name;
    }
}

TEST_F(VisibilityTest, MonthNumberOutsideTheTableWritesNothing) {
    setEvening(sky, 20.0, 12.0);
    MonthRecord copy[kMonthRecords];
    std::memcpy(copy, y.mnths, sizeof copy);
    judgeEvening(r, 0);
    judgeEvening(r, 15);
    EXPECT_EQ(std::memcmp(copy, y.mnths, sizeof copy), 0);
}

}  // namespace
