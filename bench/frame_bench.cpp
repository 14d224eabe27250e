// The frame cost of every screen of the real book, counted as a window
// counts it (update, full render, present and draw-ahead on one thread, in
// processor time) at the sizes a child's screen has: 1280x800, the default
// window on a 1920x1080 screen (1728x1080) and that screen full.
//
// On one tour every frame is costed from the first frame of each screen,
// drags and held fingers included: each change of screen reports its worst
// frame (of its first ten). On another, where the tour pictures a screen
// and while a finger is held, 120 frames played on give its steady median
// and worst, with the median's ratio to one full-screen layer composited
// at the same size in the same run.
//
//   frame_bench [WIDTHxHEIGHT ...] [LANGUAGE]   (pages added to the book or
//                                               to the tour's walkthroughs
//                                               are measured without more ado)
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/Harness.hpp"
#include "tools/play/FrameCosts.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/SolvedTour.hpp"

namespace {

// No frame over this, screen changes included; a still page's median under
// the other.
double worstGoalMs(int width, int height) { return long(width) * height <= 1280L * 800L ? 8.0 : 12.0; }
constexpr double kMedianGoalMs = 1.0;

// One opaque-free full-screen layer painted over another: the unit in which
// a screen's cost reads independently of the machine.
double fullLayerCompositeMs(int width, int height) {
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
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

struct Size {
    int width = 0, height = 0;
};

// The figures of one size: what it printed over its goals.
struct Outcome {
    int over = 0;
    double worstChange = 0, highestMedian = 0;
};

Outcome measureAt(Size size, const std::string& language) {
    namespace fs = std::filesystem;
    fs::path pictures = fs::temp_directory_path() / ("lumobook-frame-bench-" + std::to_string(getpid()));
    const double composite = fullLayerCompositeMs(size.width, size.height);
    const double worstGoal = worstGoalMs(size.width, size.height);
    std::printf("== %dx%d: update + full render + present + draw-ahead, one thread; a full-layer composite costs "
                "%.3f ms here\n\n",
                size.width, size.height, composite);
    // Each kind on a tour of its own: the copies the steady runs fork would
    // make the frames after them pay for pages copied on write.
    play::FrameCosts every(play::FrameCosts::Kind::EveryFrame, size.width, size.height);
    play::FrameCosts costs(play::FrameCosts::Kind::Steady, size.width, size.height);
    int shots = 0;
    for (auto* kind : {&every, &costs}) {
        try {
            shots = play::tour(LUMO_ASSET_DIR, pictures, play::defaultSceneName(), language, kind);
        } catch (const std::exception& e) {
            std::printf("the tour failed: %s\n", e.what());
        }
        fs::remove_all(pictures);
    }
    Outcome o;
    std::printf("%-72s %6s %9s %9s   goal: worst of a change <= %.0f ms\n", "screen changes, every frame", "frames",
                "change", "median", worstGoal);
    for (const auto& v : every.visits()) {
        bool ok = v.worstChangeMs <= worstGoal;
        o.over += ok ? 0 : 1;
        o.worstChange = std::max(o.worstChange, v.worstChangeMs);
        std::printf("%-72s %6d %6.2f ms %6.2f ms   %s\n", (v.from + " -> " + v.to).c_str(), v.frames,
                    v.worstChangeMs, v.medianMs, ok ? "ok" : "OVER");
    }
    std::printf("\n%-52s %9s %9s %8s %8s   goal: median <= %.0f ms, worst <= %.0f ms\n",
                "steady screens, 120 frames", "median", "worst", "x comp.", "painted", kMedianGoalMs, worstGoal);
    for (const auto& s : costs.screens()) {
        bool ok = s.medianMs <= kMedianGoalMs && s.worstMs <= worstGoal;
        o.over += ok ? 0 : 1;
        o.highestMedian = std::max(o.highestMedian, s.medianMs);
        std::printf("%-52s %6.2f ms %6.2f ms %7.1fx %7.1f%%   %s", s.name.c_str(), s.medianMs, s.worstMs,
                    s.medianMs / composite, 100 * s.paintedShare, ok ? "ok" : "OVER");
        if (s.frames < play::FrameCosts::kFrames) std::printf("  (%d frames, then the screen moved on)", s.frames);
        std::printf("\n");
    }
    std::printf("\n%dx%d: %zu screen changes and %zu steady screens (%d pictures), %d over their goals; worst frame "
                "of a change %.2f ms (goal %.0f), highest steady median %.2f ms (goal %.0f)\n\n",
                size.width, size.height, every.visits().size(), costs.screens().size(), shots, o.over, o.worstChange,
                worstGoal, o.highestMedian, kMedianGoalMs);
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    std::string language = "en";
    std::vector<Size> sizes;
    for (int i = 1; i < argc; ++i) {
        Size s;
        char end = 0;
        if (std::sscanf(argv[i], "%dx%d%c", &s.width, &s.height, &end) == 2 && s.width > 0 && s.height > 0)
            sizes.push_back(s);
        else
            language = argv[i];
    }
    if (sizes.empty()) sizes = {{1280, 800}, {1728, 1080}, {1920, 1080}};
    std::vector<Outcome> outcomes;
    for (Size s : sizes) outcomes.push_back(measureAt(s, language));
    for (size_t i = 0; i < sizes.size(); ++i)
        std::printf("%5dx%-5d worst frame of a screen change %6.2f ms (goal %2.0f)   highest steady median %5.2f ms "
                    "(goal %.0f)   %s\n",
                    sizes[i].width, sizes[i].height, outcomes[i].worstChange, worstGoalMs(sizes[i].width, sizes[i].height),
                    outcomes[i].highestMedian, kMedianGoalMs, outcomes[i].over ? "OVER" : "ok");
    return 0;
}
