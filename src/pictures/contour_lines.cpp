// Marching squares and the joining of the pieces into lines.
#include "pictures/contour_lines.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>

namespace {

// A piece of a line: the two sample sides it joins (as keys) and its ends.
struct Piece {
    std::int64_t side_a, side_b;
    Point a, b;
};

class Marcher {
public:
    Marcher(const std::vector<double>& v, int columns, int rows, double max_span)
        : v_(v), columns_(columns), rows_(rows), max_span_(max_span) {}

    std::vector<ContourLine> linesAt(double level) {
        std::vector<Piece> pieces;
        for (int y = 0; y + 1 < rows_; ++y) {
            for (int x = 0; x + 1 < columns_; ++x) square(x, y, level, pieces);
        }
        return joined(pieces, level);
    }

private:
    double at(int x, int y) const { return v_[static_cast<std::size_t>(y) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(x)]; }

    // The side from sample (x, y) to its east neighbour, or (vertical) to
    // its south neighbour, as one number.
    std::int64_t sideKey(int x, int y, bool vertical) const {
        return (static_cast<std::int64_t>(y) * columns_ + x) * 2 + (vertical ? 1 : 0);
    }

    static Point cut(double x0, double y0, double v0, double x1, double y1, double v1, double level) {
        const double t = (level - v0) / (v1 - v0);
        return {x0 + t * (x1 - x0), y0 + t * (y1 - y0)};
    }

    void square(int x, int y, double level, std::vector<Piece>& pieces) const {
        const double tl = at(x, y), tr = at(x + 1, y), br = at(x + 1, y + 1), bl = at(x, y + 1);
        if (std::isnan(tl) || std::isnan(tr) || std::isnan(br) || std::isnan(bl)) return;
        const int mask = (tl >= level ? 8 : 0) | (tr >= level ? 4 : 0) | (br >= level ? 2 : 0) | (bl >= level ? 1 : 0);
        if (mask == 0 || mask == 15) return;
        // Only a square the level crosses asks for its span.
        if (std::max(std::max(tl, tr), std::max(br, bl)) - std::min(std::min(tl, tr), std::min(br, bl)) > max_span_) return;
        // The four sides: top, right, bottom, left, each with its cut point.
        struct Side {
            std::int64_t key;
            Point p;
        };
        const auto top = [&] { return Side{sideKey(x, y, false), cut(x, y, tl, x + 1, y, tr, level)}; };
        const auto right = [&] { return Side{sideKey(x + 1, y, true), cut(x + 1, y, tr, x + 1, y + 1, br, level)}; };
        const auto bottom = [&] { return Side{sideKey(x, y + 1, false), cut(x, y + 1, bl, x + 1, y + 1, br, level)}; };
        const auto left = [&] { return Side{sideKey(x, y, true), cut(x, y, tl, x, y + 1, bl, level)}; };
        const auto add = [&](const Side& s, const Side& t) { pieces.push_back({s.key, t.key, s.p, t.p}); };
        const bool centre_high = (tl + tr + br + bl) / 4.0 >= level;
        switch (mask) {
            case 1: case 14: add(left(), bottom()); break;
            case 2: case 13: add(bottom(), right()); break;
            case 3: case 12: add(left(), right()); break;
            case 4: case 11: add(top(), right()); break;
            case 6: case 9: add(top(), bottom()); break;
            case 7: case 8: add(left(), top()); break;
            case 5:  // tr and bl high
                if (centre_high) { add(left(), top()); add(bottom(), right()); }
                else { add(top(), right()); add(left(), bottom()); }
                break;
            case 10:  // tl and br high
                if (centre_high) { add(top(), right()); add(left(), bottom()); }
                else { add(left(), top()); add(bottom(), right()); }
                break;
            default: break;
        }
    }

    static std::vector<ContourLine> joined(const std::vector<Piece>& pieces, double level) {
        // Each side is shared by at most two pieces.
        std::unordered_map<std::int64_t, std::pair<int, int>> by_side;
        by_side.reserve(pieces.size() * 2);
        for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
            for (std::int64_t key : {pieces[static_cast<std::size_t>(i)].side_a, pieces[static_cast<std::size_t>(i)].side_b}) {
                auto [it, fresh] = by_side.try_emplace(key, i, -1);
                if (!fresh) it->second.second = i;
            }
        }
        const auto other = [&](std::int64_t key, int piece) {
            const auto& pair = by_side.at(key);
            return pair.first == piece ? pair.second : pair.first;
        };
        std::vector<bool> used(pieces.size(), false);
        std::vector<ContourLine> lines;
        // Walks from piece i out through its side `key`, appending points.
        const auto walk = [&](int i, std::int64_t key, std::vector<Point>& out) {
            for (;;) {
                const int n = other(key, i);
                if (n < 0 || used[static_cast<std::size_t>(n)]) return n;
                used[static_cast<std::size_t>(n)] = true;
                const Piece& p = pieces[static_cast<std::size_t>(n)];
                const bool forward = p.side_a == key;
                out.push_back(forward ? p.b : p.a);
                key = forward ? p.side_b : p.side_a;
                i = n;
            }
        };
        for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
            if (used[static_cast<std::size_t>(i)]) continue;
            used[static_cast<std::size_t>(i)] = true;
            const Piece& p = pieces[static_cast<std::size_t>(i)];
            std::vector<Point> ahead{p.a, p.b};
            const int end = walk(i, p.side_b, ahead);
            ContourLine line;
            line.level = level;
            if (end == i) {
                line.closed = true;
                ahead.pop_back();  // back at the first point
                line.points = std::move(ahead);
            } else {
                std::vector<Point> behind;
                walk(i, p.side_a, behind);
                line.points.assign(behind.rbegin(), behind.rend());
                line.points.insert(line.points.end(), ahead.begin(), ahead.end());
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }

    const std::vector<double>& v_;
    int columns_, rows_;
    double max_span_;
};

double distanceToSegment(const Point& p, const Point& a, const Point& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0.0;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

}  // namespace

std::vector<ContourLine> contourLines(const std::vector<double>& values, int columns, int rows,
                                      const std::vector<double>& levels, double max_span) {
    if (columns < 2 || rows < 2 || values.size() != static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows)) {
        return {};
    }
    Marcher marcher(values, columns, rows, max_span);
    std::vector<ContourLine> all;
    for (double level : levels) {
        std::vector<ContourLine> lines = marcher.linesAt(level);
        all.insert(all.end(), std::make_move_iterator(lines.begin()), std::make_move_iterator(lines.end()));
    }
    return all;
}

std::vector<Point> simplifiedPolyline(const std::vector<Point>& points, double tolerance) {
    if (points.size() < 3) return points;
    std::vector<bool> keep(points.size(), false);
    keep.front() = keep.back() = true;
    std::vector<std::pair<std::size_t, std::size_t>> stack{{0, points.size() - 1}};
    while (!stack.empty()) {
        const auto [first, last] = stack.back();
        stack.pop_back();
        double worst = -1.0;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double d = distanceToSegment(points[i], points[first], points[last]);
            if (d > worst) {
                worst = d;
                at = i;
            }
        }
        if (worst > tolerance) {
            keep[at] = true;
            stack.push_back({first, at});
            stack.push_back({at, last});
        }
    }
    std::vector<Point> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (keep[i]) out.push_back(points[i]);
    }
    return out;
}
