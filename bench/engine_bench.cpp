// Per-frame costs of the engine on one core, at the book's stage size.
// Each line gives the median processor time of a frame (wall time beside
// it) and its goal; the load printed first says how busy the machine was.
// Run `engine_bench mask` (or clips, snapshot) for one part only.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "bench/Harness.hpp"
#include "engine/display/ArtShape.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/display/Shape.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/raster/VectorArt.hpp"
#include "engine/time/Ease.hpp"
#include "engine/time/Tween.hpp"
#include "engine/timeline/SymbolContext.hpp"

using namespace engine;

namespace {

// A blob with a face: a few curves, like a small character drawing.
std::shared_ptr<VectorArt> critterArt() {
    auto circle = [](double cx, double cy, double r) {
        const double k = 0.5523 * r;
        std::vector<PathCommand> c;
        c.push_back({PathCommand::Op::Move, {{cx + r, cy}}});
        c.push_back({PathCommand::Op::Cubic, {{cx + r, cy + k}, {cx + k, cy + r}, {cx, cy + r}}});
        c.push_back({PathCommand::Op::Cubic, {{cx - k, cy + r}, {cx - r, cy + k}, {cx - r, cy}}});
        c.push_back({PathCommand::Op::Cubic, {{cx - r, cy - k}, {cx - k, cy - r}, {cx, cy - r}}});
        c.push_back({PathCommand::Op::Cubic, {{cx + k, cy - r}, {cx + r, cy - k}, {cx + r, cy}}});
        c.push_back({PathCommand::Op::Close, {}});
        return c;
    };
    auto solid = [](std::uint32_t rgb) {
        Paint p;
        p.kind = Paint::Kind::Solid;
        p.color = Color{rgb};
        return p;
    };
    std::vector<VectorPath> paths;
    VectorPath body;
    body.commands = circle(0, 0, 30);
    body.fill = solid(0xF2B441);
    body.stroke = solid(0x5A3A1A);
    body.strokeWidth = 3;
    paths.push_back(body);
    for (double ex : {-10.0, 10.0}) {
        VectorPath eye;
        eye.commands = circle(ex, -6, 4);
        eye.fill = solid(0x222222);
        paths.push_back(eye);
    }
    return std::make_shared<VectorArt>(std::move(paths));
}

struct Scene {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    ClassRegistry registry;
    std::shared_ptr<Library> library = std::make_shared<Library>();
    std::shared_ptr<SymbolContext> context;

    Scene() {
        SymbolDef art;
        art.id = "critter";
        art.kind = SymbolDef::Kind::Art;
        art.art = critterArt();
        library->add(art);
        // A clip that walks its drawing across 24 frames.
        SymbolDef walker;
        walker.id = "walker";
        walker.frameCount = 24;
        LayerDef layer;
        Span span{1, 24, {}};
        Keyframe k1;
        k1.symbol = "critter";
        k1.name = "critter_img";
        k1.tween = true;
        Keyframe k2 = k1;
        k2.frame = 24;
        k2.x = 40;
        k2.rotation = 20;
        span.keys = {k1, k2};
        layer.spans.push_back(span);
        walker.layers.push_back(layer);
        library->add(walker);
        context = std::make_shared<SymbolContext>(library, registry, &backend.runtime());
    }
};

// Median of the costs recorded for one part of a frame.
double medianOf(std::vector<double> v) { return v.empty() ? 0 : bench::median(std::move(v)); }

void clipsFrame() {
    Scene scene;
    auto& stage = scene.backend.stage();
    for (int i = 0; i < 300; ++i) {
        auto clip = scene.context->instantiate("walker");
        clip->setPosition({40.0 + (i % 20) * 60.0, 40.0 + (i / 20) * 50.0});
        stage.addChild(clip);
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
    cairo_t* cr = cairo_create(surface);
    Renderer renderer;
    int n = 0;
    std::vector<double> update, render;
    auto cost = bench::measure([&] {
        // A tap bounce on a few actors each frame, as a busy page would have.
        double t0 = bench::threadCpuMs();
        auto* target = stage.childAt(n++ % stage.numChildren());
        Tween::start(scene.backend.runtime().tweens(), *target, Tween::Property::ScaleX, 1.1, 1, 8, [](double t) { return ease::backOut(t); });
        Tween::start(scene.backend.runtime().tweens(), *target, Tween::Property::ScaleY, 1.1, 1, 8, [](double t) { return ease::backOut(t); });
        scene.backend.runtime().stepFrame();
        double t1 = bench::threadCpuMs();
        renderer.renderStage(cr, stage, 1280, 800);
        update.push_back(t1 - t0);
        render.push_back(bench::threadCpuMs() - t1);
    });
    bench::report("frame: 300 animated clips, tweens, update + render", cost, 3.0);
    std::printf("  of which update %.3f ms, render %.3f ms (cpu)\n", medianOf(update), medianOf(render));
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

// A picture seen through a mask of discs rubbed over it, once for each
// count of discs. Every mask is the same hundred spots along a closed path,
// rubbed over again and again for the larger counts, so all cover the same
// pixels and only the number of discs differs. The three are measured in
// turns, frame by frame.
void maskFrames() {
    Scene scene;
    auto& stage = scene.backend.stage();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
    cairo_t* cr = cairo_create(surface);
    Renderer renderer;
    const int counts[3] = {100, 10000, 100000};
    const double loop = 20 * M_PI;  // the path closes after this much of t
    auto at = [](double t) { return Point{640 + 500 * std::sin(t * 0.7), 400 + 300 * std::cos(t * 1.3)}; };
    std::vector<std::shared_ptr<DisplayObject>> pictures;
    std::vector<std::shared_ptr<Shape>> masks;
    std::vector<std::function<void()>> frames;
    for (int c = 0; c < 3; ++c) {
        auto picture = scene.context->instantiate("critter");
        picture->setScale(20);
        picture->setPosition({640, 400});
        auto mask = std::make_shared<Shape>();
        stage.addChild(picture);
        stage.addChild(mask);
        picture->setMask(mask);
        mask->graphics().beginFill(Color{0xFFFFFF});
        for (int i = 0; i < counts[c]; ++i) {
            // Each pass over the spots lands a hair (under a pixel) from the last.
            Point p = at((i % 100) * loop / 100 + (i / 100 % 8) * 1e-4);
            mask->graphics().drawCircle(p.x, p.y, 18);
        }
        pictures.push_back(picture);
        masks.push_back(mask);
    }
    std::vector<double> t(3, 0.0);
    for (size_t c = 0; c < 3; ++c) {
        frames.push_back([&, c] {
            // Only this count's picture shows; a finger adds a few discs to its
            // mask every frame while the mask is dragged along.
            for (size_t k = 0; k < 3; ++k) pictures[k]->setVisible(k == c);
            auto& g = masks[c]->graphics();
            for (int i = 0; i < 3; ++i, t[c] += 0.013) {
                Point p = at(t[c]);
                g.drawCircle(p.x, p.y, 18);
            }
            masks[c]->setX(masks[c]->x() + 0.5);
            scene.backend.runtime().stepFrame();
            renderer.renderStage(cr, stage, 1280, 800);
        });
    }
    auto costs = bench::measureInTurns(frames);
    for (size_t c = 0; c < 3; ++c) {
        Rect area = masks[c]->graphics().bounds();
        char what[96];
        std::snprintf(what, sizeof what, "frame: mask of %d discs over %.0fx%.0f px", counts[c], area.width,
                      area.height);
        bench::report(what, costs[c], 3.0);
    }
    bench::ratio("mask frame cost, 100 000 discs / 100 discs", costs[2].cpuMs, costs[0].cpuMs, 0.10);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void snapshot() {
    Scene scene;
    auto& stage = scene.backend.stage();
    for (int i = 0; i < 100; ++i) {
        auto clip = scene.context->instantiate("walker");
        clip->setPosition({40.0 + (i % 20) * 60.0, 100.0 + (i / 20) * 120.0});
        stage.addChild(clip);
    }
    auto cost = bench::measure([&] {
        BitmapData shot(1280, 800, 0xFFFFFFFF);
        Renderer::draw(shot, stage, Matrix{});
    });
    bench::report("stage snapshot to a 1280x800 bitmap", cost, 5.0);
}

}  // namespace

int main(int argc, char** argv) {
    // An argument runs only the parts whose name contains it: clips, mask, snapshot.
    std::string only = argc > 1 ? argv[1] : "";
    auto wanted = [&](const std::string& part) { return part.find(only) != std::string::npos; };
    // Others using the machine slow these down; the load tells a reader how much.
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    std::printf("engine benchmarks: stage 1280x800, one core; median per frame (machine load %.2f)\n\n", load);
    if (wanted("clips")) clipsFrame();
    if (wanted("mask")) maskFrames();
    if (wanted("snapshot")) snapshot();
    return 0;
}
