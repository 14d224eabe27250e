// The colouring page's pencil: a drawing that only grows is kept as pixels
// and only its new strokes are drawn, so a frame must not get dearer as the
// strokes pile up. On the book's own colouring page a finger goes round one
// closed loop: the page with an empty board, then with one pass (628
// strokes) and with 10 000 strokes (sixteen passes over the same pixels),
// the finger drawing on every frame. The goal is against the empty board:
// the strokes, however many, may cost a tenth of a frame.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "bench/Harness.hpp"
#include "book/bonus/bonusPage01.hpp"
#include "engine/display/Shape.hpp"
#include "engine/render/Renderer.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/Session.hpp"

namespace {

// A finger going round and round the board, a few pixels a frame.
engine::Point fingerAt(double t) { return {560 + 300 * std::sin(t), 430 + 190 * std::cos(2 * t)}; }

// The book on its colouring page, its pencil chosen.
std::unique_ptr<play::Session> colouringPage() {
    play::SessionSetup setup;
    setup.assets = LUMO_ASSET_DIR;
    setup.scene = "book";
    auto s = std::make_unique<play::Session>(setup, nullptr);
    s->advanceMs(6000);
    auto found = play::findObject(s->backend().stage(), s->root(), "mainMenuClip/Bonus_MainDebutBonus");
    if (!found.object) {
        std::fprintf(stderr, "%s\n", found.error.c_str());
        return nullptr;
    }
    auto box = found.object->bounds(nullptr);
    engine::Point at{box.x + box.width / 2, box.y + box.height / 2};
    s->touchBegin(1, at);
    s->touchEnd(1, at);
    s->advanceMs(2000);
    return s;
}

const engine::Shape* pencilOf(play::Session& s) {
    auto found = play::findObject(s.backend().stage(), s.root(), "bonusClip/bonusPage01");
    auto* page = dynamic_cast<const book::bonusPage01*>(found.object);
    if (!page) std::fprintf(stderr, "no colouring page: %s\n", found.error.c_str());
    return page ? page->pencilDraw.get() : nullptr;
}

}  // namespace

int main() {
    auto page = colouringPage();
    if (!page) return 1;
    const engine::Shape* pencil = pencilOf(*page);
    if (!pencil) return 1;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
    cairo_t* cr = cairo_create(surface);
    engine::Renderer renderer;
    double t = 0;
    bool drawing = false;
    auto frame = [&] {
        // The finger moves on: one more stroke this frame.
        if (drawing) {
            t += 0.01;
            page->touchMove(2, fingerAt(t));
        }
        page->stepFrame();
        renderer.renderStage(cr, page->backend().stage(), 1280, 800);
    };
    // Brings the board to `strokes` strokes, a frame now and then as a finger would.
    auto drawUpTo = [&](int strokes) {
        if (!drawing) page->touchBegin(2, fingerAt(t));
        drawing = true;
        while (t < strokes * 0.01) {
            t += 0.01;
            page->touchMove(2, fingerAt(t));
            if (std::lround(t * 100) % 64 == 0) page->stepFrame();
        }
    };
    const bench::Cost empty = bench::measure(frame);
    drawUpTo(628);
    const bench::Cost onePass = bench::measure(frame);
    drawUpTo(10000);
    const bench::Cost many = bench::measure(frame);
    bench::report("frame: colouring page, empty board", empty, 3.0);
    bench::report("frame: colouring page, one pass of 628 strokes", onePass, 3.0);
    bench::report("frame: colouring page, 10 000 strokes", many, 3.0);
    bench::ratio("frame cost, 10 000 strokes / empty board", many.cpuMs, empty.cpuMs, 0.10);
    std::printf("  (10 000 strokes / one pass: %.2f)\n", many.cpuMs / onePass.cpuMs);
    // Memory: the strokes still held as a list once a long drawing has been
    // kept as pixels; the goal is that it does not grow with the drawing.
    const size_t held = pencil->graphics().size();
    std::printf("%-52s %8zu                         goal <= %zu              %s\n",
                "strokes held as a list, 10 000+ strokes drawn", held, engine::Graphics::keptPrimitives,
                held <= engine::Graphics::keptPrimitives ? "ok" : "OVER");
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
