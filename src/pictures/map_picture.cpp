// Building the map's drawing from its record.
#include "pictures/map_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <utility>

#include "pictures/contour_lines.h"
#include "pictures/zone_regions.h"

namespace {

constexpr double kMarginLeft = 56.0;
constexpr double kMarginRight = 48.0;
constexpr double kTitleHeight = 78.0;
constexpr double kAxisLabelsHeight = 28.0;
constexpr double kLegendRowHeight = 22.0;
constexpr int kLegendColumns = 3;
constexpr double kGraticuleStepDeg = 30.0;
// Age lines: simplified to a third of a picture unit; a label about every
// this many picture units of line, none on a line shorter than the first.
constexpr double kAgeLineTolerance = 0.35;
constexpr double kAgeLabelSpacing = 320.0;
constexpr double kAgeLabelMinLength = 60.0;
// A square of cells whose ages differ by more than this carries no age
// line: the age jumps there (near the polar edge, where the Sun only grazes
// the horizon), hours. Elsewhere neighbouring cells differ by minutes.
constexpr double kAgeLineMaxSquareSpanHours = 3.0;

const Colour kOcean{222, 234, 244, 1.0};
const Colour kLand{238, 233, 218, 1.0};
const Colour kCoast{90, 90, 90, 0.9};
const Colour kGraticule{110, 120, 135, 0.55};
const Colour kAgeLine{25, 55, 140, 0.9};
const Colour kText{20, 20, 28, 1.0};
const Colour kMarker{200, 20, 30, 1.0};
const Colour kWhite{255, 255, 255, 1.0};

struct Frame {
    double x0, y0, width, height, ppd;  // the map's frame on the picture
    double lat_north;
    double x(double lon) const { return x0 + (lon + 180.0) * ppd; }
    double y(double lat) const { return y0 + (lat_north - lat) * ppd; }
};

std::string degreesText(double v, char positive, char negative) {
    char buf[48];
    const long n = std::lround(std::fabs(v));
    if (n == 0) return "0\u00b0";
    std::snprintf(buf, sizeof buf, "%ld\u00b0%c", n, v > 0 ? positive : negative);
    return buf;
}

// The zones without a visibility class that have a layer of their own, in
// the order of the layers (after the classes' "zones").
constexpr std::pair<VisibilityZone, const char*> kOwnLayerZones[] = {
    {VisibilityZone::NoSunset, "no-sunset"},
    {VisibilityZone::NoMoonset, "no-moonset"},
    {VisibilityZone::MoonSetsFirst, "moon-sets-first"},
    {VisibilityZone::BeforeConjunction, "before-conjunction"},
};

// How far after the classes' layer a zone's layer stands: 0 for a class.
std::size_t zoneLayerOffset(VisibilityZone zone) {
    for (std::size_t k = 0; k < std::size(kOwnLayerZones); ++k) {
        if (kOwnLayerZones[k].first == zone) return k + 1;
    }
    return 0;
}

void addZones(Drawing& d, const VisibilityMap& map, const Frame& f) {
    const std::size_t first = d.layers.size();
    addLayer(d, "zones");
    for (const auto& own : kOwnLayerZones) addLayer(d, own.second);
    for (const ZoneRegion& region : zoneRegions(map)) {
        PathShape p;
        p.placement = {f.ppd * map.cell_width, f.ppd * map.cell_height, f.x0, f.y0};
        p.filled = true;
        p.even_odd = true;
        p.fill = legendEntry(region.zone).colour;
        for (const auto& ring : region.rings) {
            Subpath sp;
            sp.points.reserve(ring.size());
            for (const GridCorner& c : ring) sp.points.push_back({static_cast<double>(c.x), static_cast<double>(c.y)});
            p.subpaths.push_back(std::move(sp));
        }
        d.layers[first + zoneLayerOffset(region.zone)].shapes.push_back(std::move(p));
    }
}

// The land's fill, and its coastline without the cuts of the data along the
// 180th meridian and the south edge.
void addLand(const LandOutlines& land, const Frame& f, Layer& fill_layer, Layer& coast_layer) {
    PathShape fill;
    fill.filled = true;
    fill.even_odd = true;
    fill.fill = kLand;
    PathShape coast;
    coast.stroked = true;
    coast.stroke = {kCoast, 0.6, {}};
    const auto isCut = [](const GeoPoint& a, const GeoPoint& b) {
        return (std::fabs(a.lon) >= 179.99 && std::fabs(b.lon) >= 179.99 && a.lon * b.lon > 0) ||
               (a.lat <= -89.99 && b.lat <= -89.99);
    };
    for (const LandPolygon& polygon : land.polygons) {
        for (const auto& ring : polygon.rings) {
            Subpath sp;
            for (const GeoPoint& g : ring) sp.points.push_back({f.x(g.lon), f.y(g.lat)});
            fill.subpaths.push_back(sp);
            // The coastline: the ring cut at its edges along the data's cuts.
            const std::size_t n = ring.size();
            std::size_t start = 0;
            while (start < n && !isCut(ring[(start + n - 1) % n], ring[start])) ++start;
            if (start == n) {
                coast.subpaths.push_back(std::move(sp));
                continue;
            }
            Subpath run;
            run.closed = false;
            for (std::size_t k = 0; k < n; ++k) {
                const std::size_t i = (start + k) % n, j = (i + 1) % n;
                if (run.points.empty()) run.points.push_back({f.x(ring[i].lon), f.y(ring[i].lat)});
                if (isCut(ring[i], ring[j])) {
                    if (run.points.size() > 1) coast.subpaths.push_back(run);
                    run.points.clear();
                } else {
                    run.points.push_back({f.x(ring[j].lon), f.y(ring[j].lat)});
                }
            }
            if (run.points.size() > 1) coast.subpaths.push_back(run);
        }
    }
    if (!fill.subpaths.empty()) fill_layer.shapes.push_back(std::move(fill));
    if (!coast.subpaths.empty()) coast_layer.shapes.push_back(std::move(coast));
}

void addGraticule(Layer& layer, const VisibilityMap& map, const Frame& f) {
    const Stroke line{kGraticule, 0.6, {3.0, 3.0}};
    const Stroke equator{kGraticule, 0.9, {}};
    const double bottom = f.y(map.lat_south);
    for (double lon = -180.0; lon <= 180.0 + 1e-9; lon += kGraticuleStepDeg) {
        layer.shapes.push_back(polyline({{f.x(lon), f.y0}, {f.x(lon), bottom}}, line));
        TextShape t = label({f.x(lon), bottom + 16.0}, degreesText(lon, 'E', 'W'), 11.0, kText, TextAnchor::Middle);
        layer.shapes.push_back(t);
    }
    for (double lat = -90.0; lat <= 90.0 + 1e-9; lat += kGraticuleStepDeg) {
        if (lat < map.lat_south - 1e-9 || lat > map.lat_north + 1e-9) continue;
        layer.shapes.push_back(polyline({{f.x0, f.y(lat)}, {f.x0 + f.width, f.y(lat)}}, lat == 0.0 ? equator : line));
        layer.shapes.push_back(label({f.x0 - 6.0, f.y(lat) + 4.0}, degreesText(lat, 'N', 'S'), 11.0, kText, TextAnchor::End));
    }
    PathShape border = rectangle(f.x0, f.y0, f.width, f.height, kWhite);
    border.filled = false;
    border.stroked = true;
    border.stroke = {{60, 60, 70, 1.0}, 1.0, {}};
    layer.shapes.push_back(std::move(border));
}

// The points along a line about every kAgeLabelSpacing of its length, the
// first half a spacing in, where its labels may stand.
std::vector<Point> ageLabelPlaces(const std::vector<Point>& pts) {
    std::vector<Point> places;
    double length = 0.0;
    for (std::size_t i = 1; i < pts.size(); ++i) length += std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
    if (length < kAgeLabelMinLength) return places;
    const int count = std::max(1, static_cast<int>(length / kAgeLabelSpacing));
    const double step = length / count;
    double next = step / 2.0, walked = 0.0;
    for (std::size_t i = 1; i < pts.size() && next < length; ++i) {
        const double seg = std::hypot(pts[i].x - pts[i - 1].x, pts[i].y - pts[i - 1].y);
        while (seg > 0.0 && walked + seg >= next && next < length) {
            const double t = (next - walked) / seg;
            places.push_back({pts[i - 1].x + t * (pts[i].x - pts[i - 1].x), pts[i - 1].y + t * (pts[i].y - pts[i - 1].y)});
            next += step;
        }
        walked += seg;
    }
    return places;
}

// A label's box on the picture, centred on its place.
struct LabelBox {
    Point centre;
    double half_width, half_height;
    bool overlaps(const LabelBox& o) const {
        return std::fabs(centre.x - o.centre.x) < half_width + o.half_width &&
               std::fabs(centre.y - o.centre.y) < half_height + o.half_height;
    }
    bool holds(const LabelBox& o) const {
        return !(std::fabs(o.centre.x - centre.x) > half_width - o.half_width ||
                 std::fabs(o.centre.y - centre.y) > half_height - o.half_height);
    }
};

// An age line's label and the places along the line where it may stand.
struct AgeLineLabel {
    std::string text;
    std::vector<Point> places;
};

// The labels of the age lines, inside the frame and none over another: near
// the poles, where the sunset comes fast with latitude, the lines crowd
// together. Each line first gets its first place that is free, then its
// other places where free.
void addAgeLabels(Layer& layer, const Frame& f, const std::vector<AgeLineLabel>& lines) {
    std::vector<LabelBox> taken;
    const LabelBox frame{{f.x0 + f.width / 2.0, f.y0 + f.height / 2.0}, f.width / 2.0, f.height / 2.0};
    auto tryPlace = [&](const std::string& text, const Point& at) {
        // About 0.6 em a character, plus a little air, at 10 units.
        const LabelBox box{at, 3.0 * static_cast<double>(text.size()) + 4.0, 7.0};
        if (!frame.holds(box)) return false;
        for (const LabelBox& b : taken) {
            if (b.overlaps(box)) return false;
        }
        taken.push_back(box);
        TextShape l = label({box.centre.x, box.centre.y + 3.5}, text, 10.0, kAgeLine, TextAnchor::Middle);
        l.halo = true;
        layer.shapes.push_back(std::move(l));
        return true;
    };
    // The place each line's first label took (none: past its places).
    std::vector<std::size_t> first(lines.size(), SIZE_MAX);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        for (std::size_t i = 0; i < lines[k].places.size(); ++i) {
            if (tryPlace(lines[k].text, lines[k].places[i])) {
                first[k] = i;
                break;
            }
        }
    }
    for (std::size_t k = 0; k < lines.size(); ++k) {
        for (std::size_t i = 0; i < lines[k].places.size(); ++i) {
            if (i != first[k]) tryPlace(lines[k].text, lines[k].places[i]);
        }
    }
}

void addAgeLines(Layer& layer, const VisibilityMap& map, const Frame& f) {
    double lo = INFINITY, hi = -INFINITY;
    for (double a : map.moon_age_hours) {
        if (std::isfinite(a)) {
            lo = std::min(lo, a);
            hi = std::max(hi, a);
        }
    }
    if (!(lo < hi)) return;
    std::vector<double> levels;
    for (double level = std::ceil(lo / kAgeLineStepHours) * kAgeLineStepHours; level <= hi; level += kAgeLineStepHours) {
        if (level > 0.0) levels.push_back(level);
        if (levels.size() > 200) break;  // a field of absurd ages: no more lines than this
    }
    const Stroke stroke{kAgeLine, 0.8, {}};
    std::vector<AgeLineLabel> labels;
    for (ContourLine& line : contourLines(map.moon_age_hours, map.columns, map.rows, levels, kAgeLineMaxSquareSpanHours)) {
        std::vector<Point> pts;
        pts.reserve(line.points.size() + 1);
        // Samples sit at the cell centres.
        for (const Point& p : line.points) {
            pts.push_back({f.x0 + (p.x + 0.5) * map.cell_width * f.ppd, f.y0 + (p.y + 0.5) * map.cell_height * f.ppd});
        }
        if (line.closed && !pts.empty()) pts.push_back(pts.front());
        pts = simplifiedPolyline(pts, kAgeLineTolerance);
        PathShape p = polyline(pts, stroke);
        layer.shapes.push_back(std::move(p));
        char text[48];
        std::snprintf(text, sizeof text, "%g h", line.level);
        labels.push_back({text, ageLabelPlaces(pts)});
    }
    addAgeLabels(layer, f, labels);
}

void addMarkers(Layer& layer, const VisibilityMap& map, const Frame& f) {
    for (const MapMarker& m : map.markers) {
        if (!(m.lat >= map.lat_south && m.lat <= map.lat_north && std::fabs(m.lon) <= 180.0)) continue;
        CircleShape c;
        c.centre = {f.x(m.lon), f.y(m.lat)};
        c.radius = 3.5;
        c.fill = kMarker;
        c.stroked = true;
        c.stroke = {kWhite, 1.2, {}};
        layer.shapes.push_back(c);
        const bool near_east_edge = c.centre.x > f.x0 + f.width - 120.0;
        TextShape t = label({c.centre.x + (near_east_edge ? -7.0 : 7.0), c.centre.y + 4.0}, m.name, 12.0, kText,
                            near_east_edge ? TextAnchor::End : TextAnchor::Start);
        t.bold = true;
        t.halo = true;
        layer.shapes.push_back(std::move(t));
    }
}

double addLegend(Layer& layer, const VisibilityMap& map, double x0, double y0, double width) {
    const std::vector<LegendEntry>& entries = legendEntries(map.criterion);
    // The entries, then the age lines' entry.
    const int rows = (static_cast<int>(entries.size()) + kLegendColumns) / kLegendColumns;
    const double height = 34.0 + rows * kLegendRowHeight;
    PathShape box = rectangle(x0, y0, width, height, {255, 255, 255, 0.95});
    box.stroked = true;
    box.stroke = {{150, 150, 160, 1.0}, 0.8, {}};
    layer.shapes.push_back(std::move(box));
    TextShape heading = label({x0 + 12.0, y0 + 20.0}, "Zones by " + criterionName(map.criterion) + " at the best time after sunset",
                              13.0, kText);
    heading.bold = true;
    layer.shapes.push_back(std::move(heading));
    const double column_width = (width - 24.0) / kLegendColumns;
    for (std::size_t i = 0; i <= entries.size(); ++i) {
        const double cx = x0 + 12.0 + (i % kLegendColumns) * column_width;
        const double cy = y0 + 34.0 + (i / kLegendColumns) * kLegendRowHeight;
        if (i == entries.size()) {
            // The age lines' entry.
            layer.shapes.push_back(polyline({{cx, cy + 7.0}, {cx + 24.0, cy + 7.0}}, Stroke{kAgeLine, 1.2, {}}));
            layer.shapes.push_back(label({cx + 32.0, cy + 11.0}, "Moon's age at sunset, every 2 h", 11.5, kText));
            break;
        }
        const LegendEntry& e = entries[i];
        layer.shapes.push_back(rectangle(cx, cy, 24.0, 14.0, kLand));
        PathShape swatch = rectangle(cx, cy, 24.0, 14.0, e.colour);
        swatch.stroked = true;
        swatch.stroke = {{120, 120, 120, 1.0}, 0.5, {}};
        layer.shapes.push_back(std::move(swatch));
        const std::string text = e.code.empty() ? e.text : e.code + "  " + e.text;
        layer.shapes.push_back(label({cx + 32.0, cy + 11.0}, text, 11.5, kText));
    }
    return height;
}

// The title's first line: what it shows and the evening.
std::string titleText(const VisibilityMap& map) {
    return "First crescent visibility at sunset" + (map.date_text.empty() ? "" : ", " + map.date_text);
}

void addTitle(Layer& layer, const VisibilityMap& map, double width) {
    TextShape t = label({width / 2.0, 30.0}, titleText(map), 20.0, kText, TextAnchor::Middle);
    t.bold = true;
    layer.shapes.push_back(std::move(t));
    std::string second = criterionName(map.criterion);
    if (!map.conjunction_text.empty()) second += " \u00b7 conjunction " + map.conjunction_text;
    layer.shapes.push_back(label({width / 2.0, 54.0}, second, 14.0, kText, TextAnchor::Middle));
}

}  // namespace

Drawing visibilityMapDrawing(const VisibilityMap& map, const LandOutlines& land) {
    Drawing d;
    Frame f{};
    f.ppd = kMapPixelsPerDegree;
    f.x0 = kMarginLeft;
    f.y0 = kTitleHeight;
    f.width = 360.0 * f.ppd;
    f.height = (map.lat_north - map.lat_south) * f.ppd;
    f.lat_north = map.lat_north;
    d.width = kMarginLeft + f.width + kMarginRight;
    d.title = titleText(map) + " (" + criterionName(map.criterion) + ")";
    d.background = kWhite;

    Layer& ocean = addLayer(d, "ocean");
    ocean.shapes.push_back(rectangle(f.x0, f.y0, f.width, f.height, kOcean));
    addLayer(d, "land");
    const std::size_t land_index = d.layers.size() - 1;
    addZones(d, map, f);
    Layer& coast = addLayer(d, "coastlines");
    addLand(land, f, d.layers[land_index], coast);
    for (Layer& l : d.layers) clipLayer(l, f.x0, f.y0, f.width, f.height);
    addGraticule(addLayer(d, "graticule"), map, f);
    Layer& ages = addLayer(d, "age-lines");
    clipLayer(ages, f.x0, f.y0, f.width, f.height);
    addAgeLines(ages, map, f);
    addMarkers(addLayer(d, "markers"), map, f);
    const double legend_y = f.y0 + f.height + kAxisLabelsHeight;
    const double legend_height = addLegend(addLayer(d, "legend"), map, f.x0, legend_y, f.width);
    addTitle(addLayer(d, "title"), map, d.width);
    d.height = legend_y + legend_height + 14.0;
    return d;
}
