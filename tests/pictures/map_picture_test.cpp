// The map's drawing: a realistic 0.25-degree map stays small as SVG, and
// the drawing says what the record holds (legend of its criterion, its
// markers, its title, age lines labelled in hours).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "pictures/land_outlines.h"
#include "pictures/layer_named.h"
#include "pictures/map_picture.h"
#include "pictures/svg_writer.h"
#include "pictures/synthetic_pictures.h"

namespace {

std::vector<std::string> textsOf(const Layer& layer) {
    std::vector<std::string> out;
    for (const Shape& s : layer.shapes) {
        if (const auto* t = std::get_if<TextShape>(&s)) out.push_back(t->text);
    }
    return out;
}

bool hasText(const Layer& layer, const std::string& text) {
    for (const std::string& t : textsOf(layer)) {
        if (t.find(text) != std::string::npos) return true;
    }
    return false;
}

TEST(MapPicture, AQuarterDegreeBandedMapIsSmallAsSvg) {
    const LandReadResult land = loadLandOutlines(std::string(HALVENOR_SOURCE_DIR) + "/data/maps/land_110m.txt");
    ASSERT_EQ(land.error, "");
    const VisibilityMap m = synthetic::map(0.25);
    ASSERT_EQ(m.columns, 1440);
    ASSERT_EQ(m.rows, 720);
    const std::string svg = svgDocument(visibilityMapDrawing(m, land.land));
    EXPECT_LT(svg.size(), 1500u * 1000u);
    RecordProperty("svg_bytes", static_cast<int>(svg.size()));
    // The zones are areas, not cells: one path per zone present.
    const Drawing d = visibilityMapDrawing(m, land.land);
    EXPECT_EQ(layerNamed(d, "zones")->shapes.size(), 6u);
    EXPECT_EQ(layerNamed(d, "moon-sets-first")->shapes.size(), 1u);
    EXPECT_EQ(layerNamed(d, "before-conjunction")->shapes.size(), 1u);
}

TEST(MapPicture, TheDrawingSaysWhatTheRecordHolds) {
    for (MapCriterion criterion : {MapCriterion::Yallop, MapCriterion::Odeh}) {
        const VisibilityMap m = synthetic::map(2.0, criterion);
        const Drawing d = visibilityMapDrawing(m, LandOutlines{});
        const Layer& legend = *layerNamed(d, "legend");
        for (const LegendEntry& e : legendEntries(criterion)) EXPECT_TRUE(hasText(legend, e.text)) << e.text;
        EXPECT_TRUE(hasText(legend, criterion == MapCriterion::Yallop ? "below the Danjon limit" : "not visible even with optical aid"));
        EXPECT_TRUE(hasText(*layerNamed(d, "markers"), "Jerusalem"));
        EXPECT_TRUE(hasText(*layerNamed(d, "markers"), "Quito"));
        EXPECT_TRUE(hasText(*layerNamed(d, "title"), m.date_text));
        EXPECT_TRUE(hasText(*layerNamed(d, "title"), m.conjunction_text));
        EXPECT_TRUE(hasText(*layerNamed(d, "title"), criterionName(criterion)));
        EXPECT_TRUE(hasText(*layerNamed(d, "graticule"), "60\u00b0N"));
        EXPECT_TRUE(hasText(*layerNamed(d, "graticule"), "120\u00b0W"));
        // Ages in the synthetic map run from below 0 to about 28 h: lines
        // at 2, 4, ... 26 h, each labelled, none at 0 h or below.
        const Layer& ages = *layerNamed(d, "age-lines");
        for (int h = 2; h <= 26; h += 2) EXPECT_TRUE(hasText(ages, std::to_string(h) + " h")) << h;
        EXPECT_FALSE(hasText(ages, "0 h") && !hasText(ages, "10 h"));
        for (const std::string& t : textsOf(ages)) EXPECT_NE(t.front(), '-') << t;
    }
}

TEST(MapPicture, ALatitudeBandDrawsOnlyItsLatitudes) {
    const VisibilityMap m = synthetic::map(1.0, MapCriterion::Yallop, -40.0, 50.0);
    const Drawing d = visibilityMapDrawing(m, LandOutlines{});
    const Layer& grid = *layerNamed(d, "graticule");
    EXPECT_TRUE(hasText(grid, "30\u00b0S"));
    EXPECT_TRUE(hasText(grid, "30\u00b0N"));
    EXPECT_FALSE(hasText(grid, "60\u00b0N"));
    EXPECT_FALSE(hasText(grid, "60\u00b0S"));
    // The frame is 90 degrees tall at the map's scale.
    const Layer& zones = *layerNamed(d, "zones");
    EXPECT_NEAR(zones.clip_height, 90.0 * kMapPixelsPerDegree, 1e-9);
}

// Near the poles the age lines crowd together (the sunset comes fast with
// latitude there): their labels still stand inside the frame and never on
// one another.
TEST(MapPicture, AgeLabelsDoNotOverlap) {
    for (const auto& [resolution, north] : {std::pair{0.5, 90.0}, std::pair{2.0, 90.0}, std::pair{0.5, 64.0}}) {
        // The synthetic map with the age falling by 3 h a degree north of
        // 60 degrees N: a dozen lines within 8 degrees of the polar edge,
        // or along the frame's top edge on a map that ends at 64 degrees N.
        VisibilityMap m;
        ASSERT_EQ(makeVisibilityMap(resolution, -90.0, north, &m), "");
        m.markers = {{"Jerusalem", 35.2137, 31.7683}};
        fillVisibilityMap(m, [](double lon, double lat) {
            MapCell c = synthetic::cell(lon, lat, MapCriterion::Yallop);
            if (lat > 60.0 && std::isfinite(c.moon_age_hours)) c.moon_age_hours -= 3.0 * (lat - 60.0);
            return c;
        }, 4);
        const Drawing d = visibilityMapDrawing(m, LandOutlines{});
        std::vector<const TextShape*> labels;
        for (const Shape& s : layerNamed(d, "age-lines")->shapes) {
            if (const auto* t = std::get_if<TextShape>(&s)) labels.push_back(t);
        }
        ASSERT_GT(labels.size(), 10u);
        // Inside the map's frame (the zones' clip), none cut by its edge.
        const Layer& frame = *layerNamed(d, "zones");
        for (const TextShape* t : labels) {
            const double half = 3.0 * static_cast<double>(t->text.size());
            EXPECT_TRUE(t->at.x - half >= frame.clip_x && t->at.x + half <= frame.clip_x + frame.clip_width &&
                        t->at.y - 10.0 >= frame.clip_y && t->at.y <= frame.clip_y + frame.clip_height)
                << t->text << " at " << t->at.x << "," << t->at.y;
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                const TextShape& a = *labels[i];
                const TextShape& b = *labels[j];
                // Text 10 units tall, a character at most 0.6 em wide.
                const double half_widths = 3.0 * static_cast<double>(a.text.size() + b.text.size());
                const bool apart = std::fabs(a.at.x - b.at.x) >= half_widths || std::fabs(a.at.y - b.at.y) >= 10.0;
                EXPECT_TRUE(apart) << resolution << ": " << a.text << " at " << a.at.x << "," << a.at.y << " and "
                                   << b.text << " at " << b.at.x << "," << b.at.y;
            }
        }
    }
}

}  // namespace
