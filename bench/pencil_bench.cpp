// The colouring board's pencil: a drawing that only grows is kept as pixels
// and only its new strokes are drawn, so a frame must not get dearer as the
// strokes pile up. A finger goes round one closed loop; the board with one
// pass (628 strokes) and the board with 10 000 strokes (sixteen passes over
// the same pixels), each drawn on by a finger every frame, are measured in
// turns beside an empty board no finger draws on. The goal is against the
// empty board: the strokes, however many, may cost a tenth of a frame.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "bench/Harness.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Shape.hpp"
#include "engine/render/Renderer.hpp"

using namespace engine;

namespace {

// A finger going round and round the board, a few pixels a frame.
Point fingerAt(double t) { return {640 + 420 * std::sin(t), 400 + 260 * std::cos(2 * t)}; }

}  // namespace

int main() {
    headless::HeadlessOptions options;
    headless::HeadlessBackend backend(options);
    auto& stage = backend.stage();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
    cairo_t* cr = cairo_create(surface);

    const int counts[3] = {0, 628, 10000};
    std::vector<std::shared_ptr<Container>> boards;
    std::vector<std::shared_ptr<Shape>> pencils;
    std::vector<double> t(3, 0.0);
    for (int c = 0; c < 3; ++c) {
        auto board = std::make_shared<Container>();
        auto paper = std::make_shared<Shape>();
        paper->graphics().beginFill(Color{0xFFFFFF});
        paper->graphics().drawRect(40, 40, 1200, 720);
        board->addChild(paper);
        auto pencil = std::make_shared<Shape>();
        board->addChild(pencil);
        pencil->graphics().lineStyle(15, Color{0xFF3300});
        Point start = fingerAt(0);
        pencil->graphics().moveTo(start.x, start.y);
        for (int i = 0; i < counts[c]; ++i, t[c] += 0.01) {
            Point p = fingerAt(t[c]);
            pencil->graphics().lineTo(p.x, p.y);
        }
        stage.addChild(board);
        boards.push_back(board);
        pencils.push_back(pencil);
    }
    std::vector<std::function<void()>> frames;
    for (size_t c = 0; c < 3; ++c)
        frames.push_back([&, c] {
            for (size_t k = 0; k < 3; ++k) boards[k]->setVisible(k == c);
            // The finger moves on: one more stroke this frame.
            if (c > 0) {
                t[c] += 0.01;
                Point p = fingerAt(t[c]);
                pencils[c]->graphics().lineTo(p.x, p.y);
            }
            backend.runtime().stepFrame();
            Renderer::renderStage(cr, stage, 1280, 800);
        });
    auto costs = bench::measureInTurns(frames);
    bench::report("frame: colouring board, empty", costs[0], 3.0);
    bench::report("frame: colouring board, one pass of 628 strokes", costs[1], 3.0);
    bench::report("frame: colouring board, 10 000 strokes", costs[2], 3.0);
    bench::ratio("frame cost, 10 000 strokes / empty board", costs[2].cpuMs, costs[0].cpuMs, 0.10);
    std::printf("  (10 000 strokes / one pass: %.2f)\n", costs[2].cpuMs / costs[1].cpuMs);
    // Memory: the strokes still held as a list once a long drawing has been
    // kept as pixels; the goal is that it does not grow with the drawing.
    const size_t held = pencils[2]->graphics().size();
    std::printf("%-52s %8zu                         goal <= %zu              %s\n",
                "strokes held as a list, 10 000+ strokes drawn", held, Graphics::keptPrimitives,
                held <= Graphics::keptPrimitives ? "ok" : "OVER");
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
