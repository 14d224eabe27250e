#include "engine/input/FingertipSpot.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// Points tried across a fingertip (or the smaller side of a smaller box), and
// at most across a box: fine enough to find room for a finger, few enough to
// judge every piece of a page at every release.
constexpr int stepsAcrossPatch = 6;
constexpr int stepsAcrossBox = 32;

// A square of points, `step` apart, that covers a box.
struct Grid {
    Point origin;
    double step = 0;
    int columns = 0, rows = 0;

    Point at(double column, double row) const { return {origin.x + column * step, origin.y + row * step}; }
};

// For each point, the side (in points) of the biggest square of points that
// pass `test` and have it as their bottom right corner. Only points that
// pass `only` are tried.
std::vector<int> squaresOf(const Grid& g, const std::function<bool(Point)>& test, const std::vector<int>* only) {
    std::vector<int> side(size_t(g.columns) * size_t(g.rows), 0);
    auto cell = [&](int c, int r) -> int& { return side[size_t(r) * size_t(g.columns) + size_t(c)]; };
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            if (only && (*only)[size_t(r) * size_t(g.columns) + size_t(c)] == 0) continue;
            if (!test(g.at(c, r))) continue;
            const int up = r > 0 ? cell(c, r - 1) : 0, left = c > 0 ? cell(c - 1, r) : 0;
            const int diagonal = r > 0 && c > 0 ? cell(c - 1, r - 1) : 0;
            cell(c, r) = 1 + std::min({up, left, diagonal});
        }
    return side;
}

bool patchReaches(Point centre, double side, const std::function<bool(Point)>& reaches) {
    constexpr int points = 5;
    for (int i = 0; i < points; ++i)
        for (int j = 0; j < points; ++j)
            if (!reaches({centre.x + side * (double(i) / (points - 1) - 0.5),
                          centre.y + side * (double(j) / (points - 1) - 0.5)}))
                return false;
    return true;
}

}  // namespace

std::optional<Point> FingertipSpot::find(const Rect& box, const std::function<bool(Point)>& drawn,
                                         const std::function<bool(Point)>& reaches) {
    if (box.empty) return std::nullopt;
    const Point centre{box.x + box.width / 2, box.y + box.height / 2};
    // Most things rest free: a fingertip round the centre is all there is to try.
    if (patchReaches(centre, fingertip, reaches)) return centre;

    const double patch = std::min({fingertip, box.width, box.height});
    Grid g;
    g.step = std::max(patch / stepsAcrossPatch, std::max(box.width, box.height) / stepsAcrossBox);
    if (!(g.step > 0)) return reaches(centre) ? std::optional(centre) : std::nullopt;
    g.columns = int(std::floor(box.width / g.step)) + 1;
    g.rows = int(std::floor(box.height / g.step)) + 1;
    g.origin = {box.x + (box.width - (g.columns - 1) * g.step) / 2, box.y + (box.height - (g.rows - 1) * g.step) / 2};

    const std::vector<int> drawnSquares = squaresOf(g, drawn, nullptr);
    const int biggest = *std::max_element(drawnSquares.begin(), drawnSquares.end());
    // Drawn thinner than the points are apart: its centre, as a careful finger aims.
    if (biggest == 0) return reaches(centre) ? std::optional(centre) : std::nullopt;
    const int needed = std::min(int(std::floor(fingertip / g.step)) + 1, biggest);

    const std::vector<int> free = squaresOf(g, reaches, &drawnSquares);
    std::optional<Point> best;
    double bestDistance = 0;
    for (int r = 0; r < g.rows; ++r)
        for (int c = 0; c < g.columns; ++c) {
            if (free[size_t(r) * size_t(g.columns) + size_t(c)] < needed) continue;
            const Point p = g.at(c - (needed - 1) / 2.0, r - (needed - 1) / 2.0);
            const double distance = std::hypot(p.x - centre.x, p.y - centre.y);
            if (best && distance >= bestDistance) continue;
            best = p;
            bestDistance = distance;
        }
    return best;
}

}  // namespace engine
