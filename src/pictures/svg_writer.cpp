// The SVG writer of a Drawing.
#include "pictures/svg_writer.h"

#include "gazetteer/utf8_code_point.h"
#include "pictures/file_replacement.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// Two decimals, trailing zeros and a "-0" dropped.
void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) v = 0.0;
    char buf[40];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, 2);
    char* end = r.ptr;
    char* dot = buf;
    while (dot < end && *dot != '.') ++dot;
    if (dot < end) {
        while (end > dot && (end[-1] == '0')) --end;
        if (end == dot + 1) end = dot;
    }
    std::string_view s(buf, static_cast<std::size_t>(end - buf));
    if (s == "-0") s = "0";
    out += s;
}

double rounded(double v) { return std::round(v * 100.0) / 100.0; }

std::string colourText(const Colour& c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", c.r, c.g, c.b);
    return buf;
}

void appendAttr(std::string& out, const char* name, const std::string& value) {
    out += ' ';
    out += name;
    out += "=\"";
    out += value;
    out += '"';
}

void appendAttrNumber(std::string& out, const char* name, double v) {
    out += ' ';
    out += name;
    out += "=\"";
    appendNumber(out, v);
    out += '"';
}

void appendStroke(std::string& out, const Stroke& s, bool scaled) {
    appendAttr(out, "stroke", colourText(s.colour));
    if (s.colour.alpha < 1.0) appendAttrNumber(out, "stroke-opacity", s.colour.alpha);
    appendAttrNumber(out, "stroke-width", s.width);
    out += " stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    if (!s.dashes.empty()) {
        std::string d;
        for (std::size_t i = 0; i < s.dashes.size(); ++i) {
            if (i) d += ' ';
            appendNumber(d, s.dashes[i]);
        }
        appendAttr(out, "stroke-dasharray", d);
    }
    if (scaled) out += " vector-effect=\"non-scaling-stroke\"";
}

void appendFill(std::string& out, bool filled, const Colour& c) {
    if (!filled) {
        out += " fill=\"none\"";
        return;
    }
    appendAttr(out, "fill", colourText(c));
    if (c.alpha < 1.0) appendAttrNumber(out, "fill-opacity", c.alpha);
}

// Path data: each subpath's first point absolute, the others relative to
// the rounded point before (so rounding never drifts), as h, v or l.
void appendPathData(std::string& out, const std::vector<Subpath>& subpaths) {
    for (const Subpath& sp : subpaths) {
        if (sp.points.empty()) continue;
        double cx = rounded(sp.points[0].x), cy = rounded(sp.points[0].y);
        out += 'M';
        appendNumber(out, cx);
        out += ' ';
        appendNumber(out, cy);
        for (std::size_t i = 1; i < sp.points.size(); ++i) {
            const double nx = rounded(sp.points[i].x), ny = rounded(sp.points[i].y);
            const double dx = rounded(nx - cx), dy = rounded(ny - cy);
            if (dx == 0.0 && dy == 0.0) continue;
            if (dy == 0.0) {
                out += 'h';
                appendNumber(out, dx);
            } else if (dx == 0.0) {
                out += 'v';
                appendNumber(out, dy);
            } else {
                out += 'l';
                appendNumber(out, dx);
                if (dy >= 0.0) out += ' ';
                appendNumber(out, dy);
            }
            cx = nx;
            cy = ny;
        }
        if (sp.closed) out += 'z';
    }
}

bool isPlaced(const Placement& p) {
    return p.scale_x != 1.0 || p.scale_y != 1.0 || p.offset_x != 0.0 || p.offset_y != 0.0;
}

void appendPath(std::string& out, const PathShape& p) {
    out += "<path d=\"";
    appendPathData(out, p.subpaths);
    out += '"';
    const bool placed = isPlaced(p.placement);
    if (placed) {
        std::string m = "matrix(";
        appendNumber(m, p.placement.scale_x);
        m += " 0 0 ";
        appendNumber(m, p.placement.scale_y);
        m += ' ';
        appendNumber(m, p.placement.offset_x);
        m += ' ';
        appendNumber(m, p.placement.offset_y);
        m += ')';
        appendAttr(out, "transform", m);
    }
    appendFill(out, p.filled, p.fill);
    if (p.filled && p.even_odd) out += " fill-rule=\"evenodd\"";
    if (p.stroked) appendStroke(out, p.stroke, placed);
    out += "/>\n";
}

void appendText(std::string& out, const TextShape& t) {
    out += "<text";
    appendAttrNumber(out, "x", t.at.x);
    appendAttrNumber(out, "y", t.at.y);
    appendAttrNumber(out, "font-size", t.size);
    if (t.anchor == TextAnchor::Middle) out += " text-anchor=\"middle\"";
    if (t.anchor == TextAnchor::End) out += " text-anchor=\"end\"";
    if (t.bold) out += " font-weight=\"bold\"";
    appendFill(out, true, t.colour);
    if (t.halo) {
        appendAttr(out, "stroke", colourText(t.halo_colour));
        if (t.halo_colour.alpha < 1.0) appendAttrNumber(out, "stroke-opacity", t.halo_colour.alpha);
        appendAttrNumber(out, "stroke-width", t.size * 0.25);
        out += " stroke-linejoin=\"round\" paint-order=\"stroke\"";
    }
    out += '>';
    out += xmlEscaped(t.text);
    out += "</text>\n";
}

void appendCircle(std::string& out, const CircleShape& c) {
    out += "<circle";
    appendAttrNumber(out, "cx", c.centre.x);
    appendAttrNumber(out, "cy", c.centre.y);
    appendAttrNumber(out, "r", c.radius);
    appendFill(out, c.filled, c.fill);
    if (c.stroked) appendStroke(out, c.stroke, false);
    out += "/>\n";
}

}  // namespace

std::string xmlEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        std::size_t n = 1;
        // A byte outside a valid sequence decodes as 0, as NUL does: both
        // are written '?', as every control but tab and the line ends is,
        // and the two non-characters XML leaves out.
        const char32_t cp = utf8CodePointAt(text, i, &n);
        if ((cp < 0x20 && cp != '\t' && cp != '\n' && cp != '\r') || cp == 0xFFFE || cp == 0xFFFF) {
            out += '?';
            ++i;
            continue;
        }
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&apos;"; break;
            default: out.append(text, i, n);
        }
        i += n;
    }
    return out;
}

std::string svgDocument(const Drawing& drawing) {
    std::string out;
    out.reserve(1 << 16);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
    appendAttrNumber(out, "width", drawing.width);
    appendAttrNumber(out, "height", drawing.height);
    std::string box = "0 0 ";
    appendNumber(box, drawing.width);
    box += ' ';
    appendNumber(box, drawing.height);
    appendAttr(out, "viewBox", box);
    out += " font-family=\"DejaVu Sans, Verdana, sans-serif\">\n";
    if (!drawing.title.empty()) out += "<title>" + xmlEscaped(drawing.title) + "</title>\n";
    int clip_number = 0;
    std::string defs;
    for (const Layer& layer : drawing.layers) {
        if (!layer.clipped) continue;
        defs += "<clipPath id=\"clip-" + std::to_string(clip_number++) + "\"><rect";
        appendAttrNumber(defs, "x", layer.clip_x);
        appendAttrNumber(defs, "y", layer.clip_y);
        appendAttrNumber(defs, "width", layer.clip_width);
        appendAttrNumber(defs, "height", layer.clip_height);
        defs += "/></clipPath>\n";
    }
    if (!defs.empty()) out += "<defs>\n" + defs + "</defs>\n";
    out += "<rect width=\"100%\" height=\"100%\"";
    appendFill(out, true, drawing.background);
    out += "/>\n";
    clip_number = 0;
    for (const Layer& layer : drawing.layers) {
        out += "<g";
        appendAttr(out, "id", xmlEscaped(layer.id));
        if (layer.clipped) appendAttr(out, "clip-path", "url(#clip-" + std::to_string(clip_number++) + ")");
        out += ">\n";
        for (const Shape& shape : layer.shapes) {
            if (const auto* p = std::get_if<PathShape>(&shape)) appendPath(out, *p);
            else if (const auto* t = std::get_if<TextShape>(&shape)) appendText(out, *t);
            else if (const auto* c = std::get_if<CircleShape>(&shape)) appendCircle(out, *c);
        }
        out += "</g>\n";
    }
    out += "</svg>\n";
    return out;
}

std::string writeSvgFile(const Drawing& drawing, const std::string& path) {
    return replaceFileWithText(path, svgDocument(drawing));
}
