/*
 * Turns a tap on the door into a chain of two timers. The tap starts the inherited win timer with
 * this page's own completion, which slides Lumo in, moves the text and calls the reveal. The same
 * completion starts a second timer, and only when that one ends does the star arrow come. Set-up
 * must have made the second timer and put Lumo at the start of the slide before any tap.
 */
#include "book/stories/story3/hist03Page05.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/time/Ease.hpp"

namespace book::story3 {

namespace events = engine::events;
using Property = engine::Tween::Property;

namespace {
// Lumo's slide: from beyond the right edge to the doorstep, over 30 frames.
constexpr engine::Point slideFrom{1773, 370};
constexpr engine::Point slideTo{858, 490};
constexpr int slideFrames = 30;
}  // namespace

hist03Page05::hist03Page05()
    : StoryPage({.story = 3, .page = 5, .delayMs = 1000, .waitingGlintOn = {"ACTporteHist03Page05_toctocPorte"}}) {}

void hist03Page05::setUpPuzzle() {
    if (auto* lumo = ACTlumoHist03Page05_img.get()) lumo->setPosition(slideFrom);
    ACTlumoHist03Page05_hihihiSorciere.hide();
    ACTcochonHist03Page05_cochonEtonne.hide();
    ACTlampeHist03Page05_lampe2.hide();
    ACTlapinHist03Page05_lapinEtonne.hide();
    ACTrenardHist03Page05_renardEtonne.hide();
    // A single run of 1000 ms, the pause between the reveal and the star.
    timerStarWin2 = engine::Timer::create(1000, 1);
    if (auto* door = ACTporteHist03Page05_toctocPorte.get())
        door->addListener(events::TouchTap, this, &hist03Page05::onTouchPorte);
}

// The door's own tap behaviour sounds and bounces at every knock.
void hist03Page05::onTouchPorte(engine::TouchEvent&) {
    // The timer is started here directly instead of through startTimerStarWin, so that this page's
    // handler answers its completion.
    timerStarWin->addListener(events::TimerComplete, this, &hist03Page05::timerStarWinComplete);
    timerStarWin->start(player()->scheduler());
}

void hist03Page05::timerStarWinComplete(engine::Event&) {
    if (auto* lumo = ACTlumoHist03Page05_img.get()) {
        // Both tweens share length and easing, so x and y cover the same share of their way and
        // Lumo moves in a straight line. The easing is fast first and slow at the end: at frame 15
        // of 30, 1 - 0.5^5, or about 97 % of the way, is done, which puts x near 887.
        myTweenX = engine::Tween::start(player()->tweens(), *lumo, Property::X, slideFrom.x, slideTo.x, slideFrames, engine::ease::quinticOut);
        myTweenY = engine::Tween::start(player()->tweens(), *lumo, Property::Y, slideFrom.y, slideTo.y, slideFrames, engine::ease::quinticOut);
    }
    timerStarWin2->addListener(events::TimerComplete, this, &hist03Page05::timerStarWinComplete2);
    timerStarWin2->start(player()->scheduler());
    moveText(pageB);
    // Called from here, so the figures change while Lumo is still at the start of the slide.
    reveal();
}

void hist03Page05::reveal() {
    // The knock is taken off first, so that a later tap cannot start the whole chain again.
    if (auto* door = ACTporteHist03Page05_toctocPorte.get())
        door->removeListener(events::TouchTap, this, &hist03Page05::onTouchPorte);
    ACTlumoHist03Page05_hihihiSorciere.show();
    ACTcochonHist03Page05_cochonEtonne.show();
    ACTlampeHist03Page05_lampe2.show();
    ACTlapinHist03Page05_lapinEtonne.show();
    ACTrenardHist03Page05_renardEtonne.show();
    ACTrenardHist03Page05_renardTriste.hide();
    ACTcochonHist03Page05_cochonTriste.hide();
    ACTlapinHist03Page05_lapinTriste.hide();
    ACTlampeHist03Page05_lampe.hide();
    ACTrenardHist03Page05_img.gotoAndStop(2);
    ACTlapinHist03Page05_img.gotoAndStop(2);
    ACTlampeHist03Page05_img.gotoAndStop(2);
    ACTcochonHist03Page05_img.gotoAndStop(2);
    soundLumoV06::playhihihiSorciere();
}

// The last link of the chain: the star was held back until the laugh and the slide had begun.
void hist03Page05::timerStarWinComplete2() { starWinArrow(); }

}  // namespace book::story3
