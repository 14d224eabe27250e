/*
 * Puts a sum with three answers over a screen and runs a callback when the right one is tapped.
 * onCreated() draws the question and wires the buttons; open() stores the callback, adds a
 * backdrop and slides the clip in. answer() and stageClick() both leave through resetAll(), which
 * takes the clip off its parent.
 */
#include "book/voices/parentsGate.hpp"

#include "book/promo/ParentalSums.hpp"
#include "engine/display/Stage.hpp"
#include "engine/timeline/Player.hpp"
#include "engine/time/Ease.hpp"
#include "engine/time/Tween.hpp"

namespace book {

namespace events = engine::events;
using engine::TouchEvent;

namespace {
constexpr double shownX = 650;
constexpr double shownY = 380;
constexpr int slideFrames = 20;
}  // namespace

parentsGate::parentsGate() {
    fields().expose("rnd1", &rnd1);
    fields().expose("rnd2", &rnd2);
}

void parentsGate::onCreated() {
    stop();
    ParentalSums::draw(*player()->platform().random, rnd1, rnd2);
    // rnd2 picks the question with its answers, and rnd1 is the number of the right button, which
    // answer() compares with the one tapped.
    ParentalSums::show(*this, ParentalSums::questions[size_t(rnd2)], ParentalSums::answers[size_t(rnd2)], rnd1);
    if (auto* o = childByName("opt1")) o->addListener(events::Click, this, &parentsGate::ButtonAction1);
    if (auto* o = childByName("opt2")) o->addListener(events::Click, this, &parentsGate::ButtonAction2);
    if (auto* o = childByName("opt3")) o->addListener(events::Click, this, &parentsGate::ButtonAction3);
    addListener(events::Click, this, &parentsGate::stageClick);
}

void parentsGate::open(engine::Container& screen, std::function<void()> enter) {
    enter_ = std::move(enter);
    const auto& stage = player()->stage();
    rectangle = ParentalSums::backdrop(stage.stageWidth(), stage.stageHeight());
    // Index 0 puts the backdrop behind the sum and the buttons.
    addChildAt(rectangle, 0);
    screen.addChild(self());
    setX(shownX);
    engine::Tween::start(player()->tweens(), *this, engine::Tween::Property::Y, 0, shownY, slideFrames,
                         [](double t) { return engine::ease::quinticOut(t); });
}

void parentsGate::ButtonAction1(TouchEvent&) { answer(1); }
void parentsGate::ButtonAction2(TouchEvent&) { answer(2); }
void parentsGate::ButtonAction3(TouchEvent&) { answer(3); }

void parentsGate::answer(int button) {
    auto keep = self();  // to the end of this handler, though it leaves the screen
    // Copied out before resetAll(), so the gate has left the screen when the callback runs. A
    // wrong answer leaves it empty.
    auto enter = rnd1 == button ? enter_ : nullptr;
    resetAll();
    if (enter) enter();
}

void parentsGate::stageClick(TouchEvent& event) {
    // Clicks on the answers are left to answer(); any other closes the gate without running
    // enter_.
    if (ParentalSums::onAnswer(event.targetAs<engine::DisplayObject>(), this)) return;
    auto keep = self();
    resetAll();
}

void parentsGate::resetAll() {
    if (parent()) parent()->removeChild(this);
}

}  // namespace book
