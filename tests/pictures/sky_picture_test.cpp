// The times along the Moon's track: each one written once, beside its
// point, and none under the drawn Moon or its best-time ring, also where
// the track is short and its last point lies just below the Moon.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "pictures/layer_named.h"
#include "pictures/sky_picture.h"
#include "pictures/synthetic_pictures.h"

namespace {

// A 27-minute track (Sydney, 20 March 2026): the moonset lies 2 degrees
// below and a little left of the Moon at the best time.
SkyScene shortTrack() {
    SkyScene s = synthetic::sky();
    s.azimuth_min_deg = 230.0;
    s.azimuth_max_deg = 320.0;
    s.altitude_max_deg = 20.0;
    s.sun = {-3.3, 267.7};
    s.moon = {2.1, 283.7};
    s.moon_track = {{"19:07", {4.5, 285.3}}, {"19:34", {-0.2, 281.6}}};
    return s;
}

TEST(SkyPicture, TrackTimesStandBesideTheirPointsAndClearOfTheMoon) {
    for (const SkyScene& scene : {synthetic::sky(), shortTrack()}) {
        const Drawing d = skySceneDrawing(scene);
        const Layer* track = layerNamed(d, "moon-track");
        ASSERT_NE(track, nullptr);
        const Point moon = skyPicturePoint(scene, scene.moon);
        std::vector<std::string> written;
        for (const Shape& shape : track->shapes) {
            const auto* t = std::get_if<TextShape>(&shape);
            if (t == nullptr) continue;
            written.push_back(t->text);
            // The text's box: 30 units wide on the side of its anchor, 11 tall.
            const double left = t->anchor == TextAnchor::End ? t->at.x - 30.0 : t->at.x;
            const double nx = std::clamp(moon.x, left, left + 30.0);
            const double ny = std::clamp(moon.y, t->at.y - 9.0, t->at.y + 2.0);
            EXPECT_GE(std::hypot(nx - moon.x, ny - moon.y), kSkyMoonRadius + 6.0) << t->text;
            // Beside its own point.
            bool near_point = false;
            for (const SkyTrackPoint& p : scene.moon_track) {
                const Point q = skyPicturePoint(scene, p.moon);
                if (p.time_text == t->text) near_point = std::fabs(q.x - t->at.x) < 10.0 && std::fabs(q.y - t->at.y) < 10.0;
            }
            EXPECT_TRUE(near_point) << t->text;
        }
        if (scene.moon_track.size() == 2) {
            EXPECT_EQ(written, (std::vector<std::string>{"19:07", "19:34"}));
        }
    }
}

}  // namespace
