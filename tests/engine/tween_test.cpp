/*
 * Checks property tweens frame by frame against easing formulas written out separately from the
 * engine. Each scene puts an actor on a headless runtime's stage; a test starts tweens in the
 * runtime's tween list, advances displayed frames and reads the property back from the actor.
 * Starting a tween writes the start value at once, so after n frames the property stands at n
 * parts of the tween's length. An empty tween list at the end shows that finished, replaced,
 * stopped and orphaned tweens have all been dropped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DrawnShapes.hpp"
#include "engine/time/Ease.hpp"
#include "engine/time/Tween.hpp"

using namespace engine;

namespace {

// The reference curves, written the way they are usually published:
// t elapsed, b start, c change, d duration.
double pennerBackOut(double t, double b, double c, double d, double s = 1.70158) {
    // From here t runs from -1 at the start to 0 at the end, where the power term vanishes and the
    // result is b + c.
    t = t / d - 1;
    // Halfway, t is -0.5: 0.25 * (2.70158 * -0.5 + 1.70158) + 1 = 1.0876975 of the change, which
    // is the overshoot.
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

double pennerQuintOut(double t, double b, double c, double d) {
    // The same shift as above; the odd power keeps the sign, so -1 gives 0 and 0 gives 1.
    t = t / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}

using Reference = std::function<double(double t, double b, double c, double d)>;

double read(const DisplayObject& o, Tween::Property p) {
    switch (p) {
    case Tween::Property::X: return o.x();
    case Tween::Property::Y: return o.y();
    case Tween::Property::ScaleX: return o.scaleX();
    case Tween::Property::ScaleY: return o.scaleY();
    case Tween::Property::Rotation: return o.rotation();
    case Tween::Property::Alpha: return o.alpha();
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new property has no case.
    return 0;
}

// Members are built in this order: rt refers into backend, so backend must come first. Destruction
// runs the other way, which lets go of the actor before the runtime ends.
struct Scene {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    Runtime& rt = backend.runtime();
    std::shared_ptr<Container> actor = make<Container>();
    Scene() { rt.stage().addChild(actor); }
};

}  // namespace

TEST(Tween, ValuesAfterEachDisplayedFrameFollowTheCurve) {
    struct Case {
        const char* what;
        Tween::Property property;
        double from, to;
        int frames;
        Tween::Curve curve;
        Reference reference;
    };
    // The wrapper fills in the overshoot s, because a default argument is lost when a function is
    // stored in a std::function.
    auto back = [](double t, double b, double c, double d) { return pennerBackOut(t, b, c, d); };
    const Case cases[] = {
        {"bounce of a picture", Tween::Property::ScaleX, 1.1, 1, 8, [](double t) { return ease::backOut(t); }, back},
        {"bounce of an actor", Tween::Property::ScaleY, 0.8, 1, 8, [](double t) { return ease::backOut(t); }, back},
        {"growing when held", Tween::Property::ScaleX, 1, 1.1, 5, [](double t) { return ease::backOut(t); }, back},
        {"sliding a panel in", Tween::Property::Y, 0, 380, 20, ease::quinticOut, pennerQuintOut},
        {"turning", Tween::Property::Rotation, 0, 90, 4, ease::linear,
         [](double t, double b, double c, double d) { return b + c * t / d; }},
        {"fading", Tween::Property::Alpha, 1, 0, 3, ease::linear,
         [](double t, double b, double c, double d) { return b + c * t / d; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Scene s;
        auto tween = Tween::start(s.rt.tweens(), *s.actor, c.property, c.from, c.to, c.frames, c.curve);
        // The start value holds at once, before any frame is shown.
        EXPECT_DOUBLE_EQ(read(*s.actor, c.property), c.from);
        // Two frames past the end show that the finished tween leaves the end value alone.
        for (int n = 1; n <= c.frames + 2; ++n) {
            s.backend.advanceFrames(1);
            // The reference takes the change, not the end value: 1.1 to 1 passes -0.1. It is not
            // asked from the last frame on, since a linear curve would run past its end. Frame 10
            // of the sliding panel wants 380 * 0.96875 = 368.125.
            double want = n >= c.frames ? c.to : c.reference(n, c.from, c.to - c.from, c.frames);
            EXPECT_NEAR(read(*s.actor, c.property), want, 1e-12) << "after frame " << n;
        }
        EXPECT_TRUE(tween->finished());
        EXPECT_EQ(s.rt.tweens().size(), 0u);
    }
}

TEST(Tween, TheCurvesHaveTheirKnownShape) {
    // Halfway, the back curve is already past its end and the quintic nearly there.
    EXPECT_NEAR(ease::backOut(0.5), 1.0876975, 1e-7);
    // The fifth power of -0.5 is -0.03125, and 1 - 0.03125 = 0.96875.
    EXPECT_NEAR(ease::quinticOut(0.5), 0.96875, 1e-12);
    // A bounce from 1.1 dips below 1 before it settles, by about a tenth of the change.
    double lowest = 1.1;
    // Frame 5 is the lowest of the eight: 1.1 - 0.1 * 1.0968 = 0.9903.
    for (int n = 1; n <= 8; ++n) lowest = std::min(lowest, pennerBackOut(n, 1.1, -0.1, 8));
    EXPECT_LT(lowest, 0.991);
    EXPECT_GT(lowest, 0.989);
    for (double t : {0.0, 1.0}) {
        EXPECT_NEAR(ease::backOut(t), t, 1e-12);
        EXPECT_NEAR(ease::quinticOut(t), t, 1e-12);
    }
}

TEST(Tween, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    Scene s;
    // The returned handles are dropped here, so the list alone must keep both tweens running.
    Tween::start(s.rt.tweens(), *s.actor, Tween::Property::X, 0, 100, 10, ease::linear);
    Tween::start(s.rt.tweens(), *s.actor, Tween::Property::Y, 0, 40, 4, ease::linear);
    s.backend.advanceFrames(2);
    EXPECT_NEAR(s.actor->x(), 20, 1e-12);
    // Starting again from the start value, as a second tap restarts a bounce.
    Tween::start(s.rt.tweens(), *s.actor, Tween::Property::X, 500, 600, 4, ease::linear);
    EXPECT_EQ(s.actor->x(), 500);
    s.backend.advanceFrames(1);
    // One frame of four adds 25 to 500. Had the first tween still been running, it would have
    // written 30 here.
    EXPECT_NEAR(s.actor->x(), 525, 1e-12);
    EXPECT_NEAR(s.actor->y(), 30, 1e-12);  // the other property runs on undisturbed
    // Thirteen frames in all go beyond the first tween's ten, so a leftover of it would have had
    // time to write its end value of 100.
    s.backend.advanceFrames(10);
    EXPECT_EQ(s.actor->x(), 600);
    EXPECT_EQ(s.actor->y(), 40);
    EXPECT_EQ(s.rt.tweens().size(), 0u);
}

TEST(Tween, ATweenOfAnObjectThatIsGoneEndsQuietly) {
    Scene s;
    auto tween = Tween::start(s.rt.tweens(), *s.actor, Tween::Property::ScaleX, 1.1, 1, 8, [](double t) { return ease::backOut(t); });
    // The stage and the scene both hold the actor; both must let go before the frame, and the
    // tween must not keep it alive itself.
    s.rt.stage().removeChild(s.actor.get());
    s.actor.reset();
    s.backend.advanceFrames(1);
    // One frame of eight has passed, so the tween can only have ended because its object is gone.
    EXPECT_TRUE(tween->finished());
    EXPECT_EQ(s.rt.tweens().size(), 0u);
}

TEST(Tween, AStoppedTweenLeavesThePropertyWhereItWas) {
    Scene s;
    auto tween = Tween::start(s.rt.tweens(), *s.actor, Tween::Property::X, 0, 100, 10, ease::linear);
    s.backend.advanceFrames(3);
    tween->stop();
    s.backend.advanceFrames(3);
    // Three frames of ten give 30; had the tween gone on through the next three, it would be 60.
    EXPECT_NEAR(s.actor->x(), 30, 1e-12);
    EXPECT_EQ(s.rt.tweens().size(), 0u);
}
