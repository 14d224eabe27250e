// The cauldron of story 3's last page makes a bubble every 400 ms and lets
// each go once it has risen away. Left brewing for ten minutes, the page must
// cost what it cost after ten seconds: the same bubbles alive, the same frame
// (the page's checks and the drawing of the stage), the same memory. A
// frame is counted at the tenth percentile of 600, in processor time.
#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/Harness.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/Session.hpp"

namespace {

engine::DisplayObject* find(play::Session& s, const char* path) {
    auto found = play::findObject(s.backend().stage(), s.root(), path);
    if (!found.object) std::fprintf(stderr, "%s\n", found.error.c_str());
    return found.object;
}

bool tap(play::Session& s, const char* path) {
    auto* o = find(s, path);
    if (!o) return false;
    auto box = o->bounds(nullptr);
    engine::Point p{box.x + box.width / 2, box.y + box.height / 2};
    s.touchBegin(1, p);
    s.touchEnd(1, p);
    s.stepFrame();
    return true;
}

// Resident memory of the process, in kilobytes.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

struct Sample {
    double frameMs = 0;
    int children = 0;
    long kb = 0;
};

// The cheapest of many frames, in processor time: what the frame itself
// costs, with little of what other work on a shared machine adds to it.
Sample sample(play::Session& s, engine::Container& page, engine::Renderer& renderer, cairo_t* cr) {
    Sample out;
    std::vector<double> frames;
    for (int n = 0; n < 600; ++n) {
        double c0 = bench::threadCpuMs();
        s.stepFrame();
        renderer.renderStage(cr, s.backend().stage(), 1280, 800);
        frames.push_back(bench::threadCpuMs() - c0);
    }
    std::sort(frames.begin(), frames.end());
    out.frameMs = frames[frames.size() / 10];
    out.children = page.numChildren();
    out.kb = residentKb();
    return out;
}

}  // namespace

int main() {
    play::SessionSetup setup;
    setup.assets = LUMO_ASSET_DIR;
    setup.scene = "book";
    play::Session s(setup, nullptr);
    s.advanceMs(6000);
    if (!tap(s, "mainMenuClip/Histoire003_MainDebutChapitre")) return 1;
    for (int n = 0; n < 5; ++n)
        if (!tap(s, "nextBtn")) return 1;
    auto* page = dynamic_cast<engine::Container*>(find(s, "histoire003Clip/hist03Page06"));
    if (!page) return 1;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
    cairo_t* cr = cairo_create(surface);
    engine::Renderer renderer;
    s.advanceMs(10000);
    Sample early = sample(s, *page, renderer, cr);
    s.advanceMs(600000 - s.nowMs());
    Sample late = sample(s, *page, renderer, cr);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);

    std::printf("cauldron page brewing, children of the page: %d after 10 s, %d after 10 min (goal: the same)  %s\n",
                early.children, late.children, late.children <= early.children + 1 ? "ok" : "OVER");
    bench::report("frame after 10 s of brewing (goal: a 30 fps frame)", early.frameMs, 1000.0 / 30);
    bench::report("frame after 10 min of brewing (goal: a 30 fps frame)", late.frameMs, 1000.0 / 30);
    bench::ratio("frame after 10 min / after 10 s", late.frameMs, early.frameMs, 0.15);
    long grown = late.kb - early.kb;
    std::printf("%-52s %8ld kB                         goal <= 1024 kB               %s\n",
                "memory grown from 10 s to 10 min", grown, grown <= 1024 ? "ok" : "OVER");
    return 0;
}
