// The frame cost of every screen of the real book: the tour's screens and
// pages before and after their puzzles, its puzzles mid-way while a finger
// is down, and the quit question over a page and over the menu. At each,
// 120 frames are played on with their animations running, each an update
// and a full render at 1280x800 on this thread (processor time). Beside
// each screen: its median and worst frame and the median's ratio to one
// full-screen layer composited, measured in the same run.
//
//   frame_bench [LANGUAGE]      (pages added to the book or to the tour's
//                                walkthroughs are measured without more ado)
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "bench/Harness.hpp"
#include "tools/play/FrameCosts.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/SolvedTour.hpp"

namespace {

constexpr double kMedianGoalMs = 3.0;
constexpr double kWorstGoalMs = 6.0;

// One opaque-free full-screen layer painted over another: the unit in which
// a screen's cost reads independently of the machine.
double fullLayerCompositeMs() {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
    cairo_t* fill = cairo_create(layer);
    cairo_set_source_rgba(fill, 0.3, 0.5, 0.7, 0.5);
    cairo_paint(fill);
    cairo_destroy(fill);
    cairo_t* cr = cairo_create(target);
    auto cost = bench::measure([&] {
        cairo_set_source_surface(cr, layer, 0, 0);
        cairo_paint(cr);
    });
    cairo_destroy(cr);
    cairo_surface_destroy(layer);
    cairo_surface_destroy(target);
    return cost.cpuMs;
}

}  // namespace

int main(int argc, char** argv) {
    std::string language = argc > 1 ? argv[1] : "en";
    namespace fs = std::filesystem;
    fs::path pictures = fs::temp_directory_path() / ("lumobook-frame-bench-" + std::to_string(getpid()));
    double composite = fullLayerCompositeMs();
    std::printf("frame costs of the book's screens: 1280x800, update + full render, one thread, %d frames each\n",
                play::FrameCosts::kFrames);
    std::printf("a full-layer composite costs %.3f ms here\n\n", composite);
    play::FrameCosts costs;
    int shots = 0;
    try {
        shots = play::tour(LUMO_ASSET_DIR, pictures, play::defaultSceneName(), language, &costs);
    } catch (const std::exception& e) {
        std::printf("the tour failed: %s\n", e.what());
    }
    fs::remove_all(pictures);
    std::printf("%-46s %9s %9s %8s   goal: median <= %.0f ms, worst <= %.0f ms\n", "screen", "median", "worst",
                "x comp.", kMedianGoalMs, kWorstGoalMs);
    int over = 0;
    double worstMedian = 0, worstFrame = 0;
    for (const auto& s : costs.screens()) {
        bool ok = s.medianMs <= kMedianGoalMs && s.worstMs <= kWorstGoalMs;
        over += ok ? 0 : 1;
        worstMedian = std::max(worstMedian, s.medianMs);
        worstFrame = std::max(worstFrame, s.worstMs);
        std::printf("%-46s %6.2f ms %6.2f ms %7.1fx   %s", s.name.c_str(), s.medianMs, s.worstMs,
                    s.medianMs / composite, ok ? "ok" : "OVER");
        if (s.frames < play::FrameCosts::kFrames) std::printf("  (%d frames, then the screen moved on)", s.frames);
        std::printf("\n");
    }
    std::printf("\n%zu screens measured (%d pictures), %d over the goal; highest median %.2f ms, worst frame %.2f ms\n",
                costs.screens().size(), shots, over, worstMedian, worstFrame);
    return costs.screens().empty() ? 1 : 0;
}
