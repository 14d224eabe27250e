/*
 * Builds a small playable scene from authored content and can also play it by itself for
 * screenshots. The content names its classes as text; registerClasses ties those names to the
 * clips here, and start loads the library, checks it against that registry and instantiates the
 * root. From then on the clips run on the cues and touch listeners they set up in onCreated. tour
 * drives the same scene with scripted touches and frame steps.
 */
#include "demo/DemoScene.hpp"

#include <cstdio>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/display/Shape.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/Sound.hpp"
#include "engine/time/Ease.hpp"
#include "engine/time/Tween.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace demo {

using namespace engine;

namespace {

// backOut runs past its end value before settling, so a start of 1.1 shrinks to a little under 1
// and comes back. Both axes end at scale 1 whatever the target had before.
void bounce(TweenList& tweens, DisplayObject& target, double from) {
    auto curve = [](double t) { return ease::backOut(t); };
    Tween::start(tweens, target, Tween::Property::ScaleX, from, 1, 8, curve);
    Tween::start(tweens, target, Tween::Property::ScaleY, from, 1, 8, curve);
}

// A ball that plays a sound and bounces its drawing when touched.
class DemoTapActor : public Clip {
public:
    void onCreated() override { addListener(events::TouchBegin, this, &DemoTapActor::onTap); }

private:
    void onTap(TouchEvent&) {
        auto* rt = player();
        auto& sound = *rt->platform().sound;
        sound.play(sound.load("soundAS/MainOnglets.mp3"));
        if (auto* img = childByName("ball_img")) bounce(player()->tweens(), *img, 1.1);
    }
};

// A star that follows the finger that picked it up.
class DemoDragActor : public Clip {
public:
    void onCreated() override {
        addListener(events::TouchBegin, this, &DemoDragActor::beginDrag);
        addListener(events::TouchEnd, this, &DemoDragActor::endDrag);
    }

private:
    void beginDrag(TouchEvent& e) {
        if (parent()) parent()->bringToFront(this);
        // Begins the drag under this touch's own id, the same id endDrag gives back when that
        // finger lifts.
        startTouchDrag(e.touchPointId());
        bounce(player()->tweens(), *this, 1.2);
    }
    void endDrag(TouchEvent& e) { stopTouchDrag(e.touchPointId()); }
};

class DemoSun : public Clip {
public:
    void onCreated() override {
        setCue(frameOfLabel("shine"), [this] {
            if (auto* rt = player()) rt->log("the sun shines");
        });
    }
};

// The scene: the title in the device's language, and a dark window that a
// rubbing finger uncovers through a mask that grows under it.
class DemoRoot : public Clip {
public:
    void onCreated() override {
        setCue(1, [this] { show(); });
    }

private:
    void show() {
        stop();
        auto* rt = player();
        std::string lang = rt->platform().device->languageCode();
        // A device language without a label of its own falls back to the frame labelled en.
        if (auto* titles = child<Clip>("titles")) {
            if (titles->frameOfLabel(lang)) titles->gotoAndStop(lang);
            else titles->gotoAndStop("en");
        }
        lit_ = sharedChild("caveLit");
        if (!lit_) return;
        mask_ = std::make_shared<Shape>();
        // The mask takes the window's position, so that the local coordinates in onRub count from
        // the window's own origin.
        mask_->setPosition({lit_->x(), lit_->y()});
        addChild(mask_);
        lit_->setMask(mask_);
        // The fill is opened once, so each circle onRub adds joins the same drawing and the
        // uncovered area grows.
        mask_->graphics().beginFill(Color{0xFFFFFF});
        addListener(events::TouchMove, this, &DemoRoot::onRub);
        addListener(events::TouchBegin, this, &DemoRoot::onRub);
    }

    void onRub(TouchEvent& e) {
        if (!lit_) return;
        Point local = mask_->globalToLocal(e.stagePoint());
        if (local.x < 0 || local.y < 0 || local.x > 360 || local.y > 260) return;
        mask_->graphics().drawCircle(local.x, local.y, 28);
    }

    std::shared_ptr<DisplayObject> lit_;
    std::shared_ptr<Shape> mask_;
};

// Holds the symbol context after start returns; a later start replaces it.
std::shared_ptr<SymbolContext>& context() {
    static std::shared_ptr<SymbolContext> ctx;
    return ctx;
}

ClassRegistry& registry() {
    // Filled once, at the first call; the same registry then serves both the base class check and
    // the symbol context.
    static ClassRegistry r = [] {
        ClassRegistry reg;
        registerClasses(reg);
        return reg;
    }();
    return r;
}

}  // namespace

void registerClasses(ClassRegistry& r) {
    r.add<DemoTapActor>("DemoTapActor");
    r.add<DemoDragActor>("DemoDragActor");
    r.add<DemoSun>("DemoSun");
    r.add<DemoRoot>("DemoRoot");
}

void start(Runtime& runtime, const std::filesystem::path& assetRoot) {
    auto library = loadLibrary(assetRoot / "demo");
    // Comes before anything is instantiated, so a base class that names nothing stops the start
    // while no clip has been made.
    checkBaseClasses(*library, registry());
    context() = std::make_shared<SymbolContext>(library, registry(), &runtime);
    runtime.stage().setScaleMode(Stage::ScaleMode::ExactFit);
    if (auto root = context()->instantiate(library->rootSymbol())) runtime.stage().addChild(root);
    runtime.drainCues();
}

int tour(headless::HeadlessBackend& backend, const std::filesystem::path& assetRoot,
         const std::filesystem::path& outDir) {
    std::filesystem::create_directories(outDir);
    auto& rt = backend.runtime();
    start(rt, assetRoot);
    int written = 0;
    auto shot = [&](const std::string& name) {
        if (backend.screenshot(outDir / (name + ".png"))) ++written;
    };
    backend.advanceFrames(1);
    shot("01-start");
    backend.advanceMs(600);
    shot("02-sun-rising");
    rt.touchBegin(1, {250, 480});
    backend.advanceFrames(2);
    shot("03-ball-bounces");
    rt.touchEnd(1, {250, 480});
    rt.touchBegin(2, {560, 520});
    // Ten steps of 20 right and 25 up take the finger from 560, 520 to 760, 270, where it is then
    // lifted.
    for (int i = 1; i <= 10; ++i) {
        rt.touchMove(2, {560.0 + i * 20, 520.0 - i * 25});
        backend.advanceFrames(1);
    }
    rt.touchEnd(2, {760, 270});
    shot("04-star-dragged");
    rt.touchBegin(3, {850, 360});
    for (int i = 0; i <= 40; ++i) {
        // x runs from 850 to 1130 while y goes from 360 to 540 in steps of 20 and starts over
        // every ten moves, so the strokes zigzag over the window.
        rt.touchMove(3, {850.0 + i * 7, 360.0 + 200 * (i % 10) / 10.0});
        backend.advanceFrames(1);
    }
    rt.touchEnd(3, {1130, 540});
    shot("05-window-rubbed");
    return written;
}

}  // namespace demo
