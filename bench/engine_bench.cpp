// Per-frame costs of the engine on one core, at the book's stage size.
#include <cairo.h>

#include <cstdio>
#include <memory>

#include "backends/headless/HeadlessBackend.hpp"
#include "bench/Harness.hpp"
#include "engine/display/ArtShape.hpp"
#include "engine/display/Clip.hpp"
#include "engine/display/Shape.hpp"
#include "engine/render/BitmapData.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/VectorArt.hpp"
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
        context = std::make_shared<SymbolContext>(library, registry);
    }
};

}  // namespace

int main() {
    std::printf("engine benchmarks: stage 1280x800, one core\n\n");
    {
        Scene scene;
        auto& stage = scene.backend.stage();
        for (int i = 0; i < 300; ++i) {
            auto clip = scene.context->instantiate("walker");
            clip->setPosition({40.0 + (i % 20) * 60.0, 40.0 + (i / 20) * 50.0});
            stage.addChild(clip);
        }
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
        cairo_t* cr = cairo_create(surface);
        int n = 0;
        double ms = bench::medianMs([&] {
            // A tap bounce on a few actors each frame, as a busy page would have.
            auto* target = stage.childAt(n++ % stage.numChildren());
            Tween::start(*target, Tween::Property::ScaleX, 1.1, 1, 8, [](double t) { return ease::backOut(t); });
            Tween::start(*target, Tween::Property::ScaleY, 1.1, 1, 8, [](double t) { return ease::backOut(t); });
            scene.backend.runtime().stepFrame();
            Renderer::renderStage(cr, stage, 1280, 800);
        });
        bench::report("frame: 300 animated clips, tweens, update + render", ms, 3.0);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    {
        Scene scene;
        auto& stage = scene.backend.stage();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1280, 800);
        cairo_t* cr = cairo_create(surface);
        double costs[3] = {};
        int counts[3] = {100, 10000, 100000};
        for (int c = 0; c < 3; ++c) {
            stage.removeAllChildren();
            auto picture = scene.context->instantiate("critter");
            picture->setScale(20);
            picture->setPosition({640, 400});
            auto mask = std::make_shared<Shape>();
            stage.addChild(picture);
            stage.addChild(mask);
            picture->setMask(mask);
            mask->graphics().beginFill(Color{0xFFFFFF});
            // A rubbed trail across the picture, grown to the count before measuring.
            int drawn = 0;
            auto grow = [&](int upTo) {
                for (; drawn < upTo; ++drawn) {
                    double t = drawn * 0.013;
                    mask->graphics().drawCircle(640 + 500 * std::sin(t * 0.7), 400 + 300 * std::cos(t * 1.3), 18);
                }
            };
            grow(counts[c]);
            Renderer::renderStage(cr, stage, 1280, 800);
            costs[c] = bench::medianMs([&] {
                grow(drawn + 3);  // a finger adds a few discs every frame
                mask->setX(mask->x() + 0.5);
                scene.backend.runtime().stepFrame();
                Renderer::renderStage(cr, stage, 1280, 800);
            });
            bench::report("frame: mask grown by " + std::to_string(counts[c]) + " discs", costs[c], 3.0);
        }
        bench::ratio("mask frame cost, 100 000 discs / 100 discs", costs[2], costs[0], 1.10);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    {
        Scene scene;
        auto& stage = scene.backend.stage();
        for (int i = 0; i < 100; ++i) {
            auto clip = scene.context->instantiate("walker");
            clip->setPosition({40.0 + (i % 20) * 60.0, 100.0 + (i / 20) * 120.0});
            stage.addChild(clip);
        }
        double ms = bench::medianMs([&] {
            BitmapData snapshot(1280, 800, 0xFFFFFFFF);
            snapshot.draw(stage, Matrix{});
        });
        bench::report("stage snapshot to a 1280x800 bitmap", ms, 5.0);
    }
    return 0;
}
