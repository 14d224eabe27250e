// Story 2's treasure map: a finger's trail is painted into the mask of the
// red path, and however long a child traces, a frame of the page must cost
// the same as the untraced page, and the trail must take no more memory.
// The real page's trail is painted through its own pointer handlers; the
// page is then measured in turns under an empty trail and under that one.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "bench/Harness.hpp"
#include "book/stories/story2/hist02Page03.hpp"
#include "engine/display/Canvas.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/Session.hpp"

namespace {

constexpr int discs = 100000;

engine::Point centreOf(play::Session& s, const char* path) {
    auto found = play::findObject(s.runtime().stage(), s.root(), path);
    if (!found.object) {
        std::fprintf(stderr, "map bench: %s\n", found.error.c_str());
        std::exit(1);
    }
    engine::Rect box = found.object->bounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

void tap(play::Session& s, engine::Point at) {
    s.touchBegin(1, at);
    s.touchEnd(1, at);
    s.advanceMs(200);
}

// Resident memory of the process, in kilobytes.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

}  // namespace

int main() {
    play::SessionSetup setup;
    setup.assets = LUMO_ASSET_DIR;
    setup.scene = play::defaultSceneName();
    play::Session s(setup, nullptr);
    for (int i = 0; i < 300 && !play::findObject(s.runtime().stage(), s.root(), "mainMenuClip").object; ++i)
        s.stepFrame();
    s.advanceMs(500);
    tap(s, centreOf(s, "mainMenuClip/Histoire002_MainDebutChapitre"));
    tap(s, centreOf(s, "nextBtn"));
    tap(s, centreOf(s, "nextBtn"));
    auto* page = dynamic_cast<book::story2::hist02Page03*>(
        play::findObject(s.runtime().stage(), s.root(), "histoire002Clip/hist02Page03").object);
    if (!page || !page->lumoMaskClip) {
        std::fprintf(stderr, "map bench: the map page is not showing\n");
        return 1;
    }

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
    cairo_t* cr = cairo_create(surface);
    engine::Renderer renderer;
    auto frame = [&] {
        s.stepFrame();
        renderer.renderStage(cr, s.runtime().stage(), 1280, 800);
    };

    // The finger sweeps the whole map, back and forth, without a frame in
    // between, so the follower meets no checkpoint and the page stays open.
    const double step = page->circleStepPage01;
    auto trace = [&](int count) {
        s.touchBegin(1, {180, 200});
        int painted = 0, row = 0;
        while (painted < count) {
            double y = 200 + std::fmod(row * 37.0, 560.0);
            double dir = row % 2 ? -1 : 1;
            for (double x = dir > 0 ? 180 + step : 1120 - step; painted < count && x >= 180 && x <= 1120;
                 x += dir * step, ++painted)
                s.touchMove(1, {x, y});
            ++row;
        }
        s.touchEnd(1, {40, 780});
    };
    trace(discs);
    long before = residentKb();
    trace(discs);
    long after = residentKb();

    // The untraced page and the traced one in turns: the red path under an
    // empty trail, as the page shows it, and under the one painted.
    auto* red = play::findObject(s.runtime().stage(), s.root(), "histoire002Clip/hist02Page03/cheminRouge").object;
    std::shared_ptr<engine::Canvas> trail = page->lumoMaskClip;
    page->removeChild(trail.get());
    auto empty = std::make_shared<engine::Canvas>(trail->area());
    auto costs = bench::measureInTurns({[&] {
                                            red->setMask(empty);
                                            frame();
                                        },
                                        [&] {
                                            red->setMask(trail);
                                            frame();
                                        }},
                                       200);

    bench::report("frame: map page, untraced", costs[0], 16.0);
    bench::report("frame: map page, 200 000 discs traced", costs[1], 16.0);
    bench::ratio("frame cost, traced / untraced", costs[1].cpuMs, costs[0].cpuMs, 0.10);
    std::printf("%-52s %8ld kB                         goal 0 (the trail is %dx%d pixels whatever its length)\n",
                "memory taken by 100 000 more discs", after - before, trail->pixelWidth(), trail->pixelHeight());
    std::printf("  (checkpoints met meanwhile: %d, so the page stayed open)\n", page->checkPointCount);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
