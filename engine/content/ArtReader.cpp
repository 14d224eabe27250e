/*
 * Turns JSON descriptions of drawings into paints and vector paths. Control runs downwards from
 * readArt, which reads its paths one by one; each path reads its fill and stroke as paints, and a
 * paint is either a plain colour or a gradient with its stops. A fault is raised on the node
 * nearest to it, so the message can name the exact place, and it ends the whole read.
 */
#include "engine/content/ArtReader.hpp"

#include "engine/content/SvgPath.hpp"

namespace engine {

namespace {

// [offset, colour] or [offset, colour, opacity], offsets never decreasing.
std::vector<GradientStop> readStops(const JsonNode& node) {
    std::vector<GradientStop> stops;
    for (const JsonNode& s : node.elements()) {
        auto parts = s.elements();
        // The length is settled first because the next line indexes parts 1 and 2 directly.
        // Without a third part the stop is fully opaque.
        if (parts.size() != 2 && parts.size() != 3) s.fail("expected [offset, colour] or [offset, colour, opacity]");
        GradientStop stop{parts[0].fraction(), readColor(parts[1]), parts.size() == 3 ? parts[2].fraction() : 1.0};
        // Equal offsets pass, which allows a hard edge: stops at 0.5 and 0.5 are fine, while 0.5
        // followed by 0.4 fails on the second one's offset.
        if (!stops.empty() && stop.offset < stops.back().offset) parts[0].fail("stop offsets must not decrease");
        stops.push_back(stop);
    }
    if (stops.empty()) node.fail("a gradient needs at least one stop");
    return stops;
}

Paint readGradient(const JsonNode& node, Paint::Kind kind) {
    Paint paint;
    paint.kind = kind;
    if (kind == Paint::Kind::Linear) {
        node.expectObject({"x1", "y1", "x2", "y2", "stops"});
        paint.p0 = {node["x1"].number(), node["y1"].number()};
        paint.p1 = {node["x2"].number(), node["y2"].number()};
    } else {
        node.expectObject({"cx", "cy", "r", "stops"});
        paint.p0 = {node["cx"].number(), node["cy"].number()};
        paint.radius = node["r"].number();
        // Zero is refused here as well as negative values, unlike a stroke width, where zero is
        // accepted.
        if (paint.radius <= 0) node["r"].fail("the radius must be above 0");
    }
    paint.stops = readStops(node["stops"]);
    return paint;
}

VectorPath readPath(const JsonNode& node) {
    node.expectObject({"d", "fill", "stroke", "strokeWidth", "opacity", "evenOdd", "cap", "join"});
    VectorPath path;
    JsonNode d = node["d"];
    std::string data = d.string();
    try {
        path.commands = parseSvgPath(data);
    } catch (const PathSyntaxError& e) {
        // The path parser knows only the text, so its error is raised again on the "d" node, which
        // knows the file and the place.
        d.fail(std::string("bad path data ") + e.what());
    }
    path.fill.kind = Paint::Kind::Solid;  // black, as SVG fills by default
    // A fill of "none" replaces the black default with an empty Paint, so leaving "fill" out and
    // writing "none" give different results.
    if (auto fill = node.find("fill")) path.fill = readPaint(*fill);
    if (auto stroke = node.find("stroke")) path.stroke = readPaint(*stroke);
    if (auto width = node.find("strokeWidth")) {
        path.strokeWidth = width->number();
        if (path.strokeWidth < 0) width->fail("the stroke width must not be negative");
    }
    // Multiplies into the opacity the paints already have: a fill at 0.5 in a path at 0.5 ends at
    // 0.25. It must follow the reading of fill and stroke, since those assignments replace the
    // whole paint.
    if (auto opacity = node.find("opacity")) {
        double o = opacity->fraction();
        path.fill.opacity *= o;
        path.stroke.opacity *= o;
    }
    path.evenOdd = node.boolean("evenOdd", false);
    if (auto cap = node.find("cap")) {
        std::string c = cap->string();
        if (c == "butt") path.cap = VectorPath::Cap::Butt;
        else if (c == "round") path.cap = VectorPath::Cap::Round;
        else if (c == "square") path.cap = VectorPath::Cap::Square;
        else cap->fail("expected \"butt\", \"round\" or \"square\"");
    }
    if (auto join = node.find("join")) {
        std::string j = join->string();
        if (j == "miter") path.join = VectorPath::Join::Miter;
        else if (j == "round") path.join = VectorPath::Join::Round;
        else if (j == "bevel") path.join = VectorPath::Join::Bevel;
        else join->fail("expected \"miter\", \"round\" or \"bevel\"");
    }
    return path;
}

}  // namespace

Color readColor(const JsonNode& node) {
    std::string text = node.string();
    auto color = Color::parse(text);
    if (!color) node.fail("bad colour \"" + text + "\": expected #RRGGBB or #RGB");
    return *color;
}

Paint readPaint(const JsonNode& node) {
    Paint paint;
    if (node.isString()) {
        // The untouched Paint stands for no paint at all.
        if (node.string() == "none") return paint;
        paint.kind = Paint::Kind::Solid;
        paint.color = readColor(node);
        return paint;
    }
    if (!node.isObject()) node.fail("expected a colour, \"none\" or an object");
    node.expectObject({"color", "linear", "radial", "opacity"});
    // Each has() counts as 0 or 1, so an object with both "color" and "linear" gives 2 and one
    // with only "opacity" gives 0; both fail. That is what lets the last branch below take
    // "radial" without testing for it.
    int kinds = node.has("color") + node.has("linear") + node.has("radial");
    if (kinds != 1) node.fail("a paint needs exactly one of \"color\", \"linear\" or \"radial\"");
    if (auto color = node.find("color")) {
        paint.kind = Paint::Kind::Solid;
        paint.color = readColor(*color);
    } else if (auto linear = node.find("linear")) {
        paint = readGradient(*linear, Paint::Kind::Linear);
    } else {
        paint = readGradient(node["radial"], Paint::Kind::Radial);
    }
    // Set after the branches because readGradient returns a whole new Paint that would overwrite
    // it. For a gradient it stands beside the opacities of the single stops.
    if (auto opacity = node.find("opacity")) paint.opacity = opacity->fraction();
    return paint;
}

// Array order is kept, since it is the painting order. The result is const, so its holders can
// share one drawing without changing it for each other.
std::shared_ptr<const VectorArt> readArt(const JsonNode& node) {
    std::vector<VectorPath> paths;
    for (const JsonNode& p : node.elements()) paths.push_back(readPath(p));
    return std::make_shared<const VectorArt>(std::move(paths));
}

}  // namespace engine
