/*
 * Runs the cauldron: a timer makes bubbles, a frame listener lifts and shrinks them, and five more
 * frame listeners each wait for one bottle to be poured. A poured bottle sets its flag, changes
 * the brew's colour and makes a splash, and the bubbles made after it take that colour. A last
 * check completes the page once all five flags are set. The reveal stops the bubble timer, swaps
 * the cauldron for the sweets and makes them answer touches.
 */
#include "book/stories/story3/hist03Page06.hpp"

#include <algorithm>
#include <cmath>

#include "book/behaviours/DragAndDropPotion.hpp"
#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book::story3 {

namespace events = engine::events;

namespace {
// A bubble starts at the cauldron's mouth and shrinks as it rises; one of
// half its size is gone (in its 35th frame).
constexpr double bubbleY = 499;
constexpr double shrink = 0.98;
constexpr double gone = 0.5;
// Splashes leap from just above the cauldron's mouth.
constexpr double splashAbove = 48;
}  // namespace

hist03Page06::hist03Page06()
    : StoryPage({.story = 3,
                 .page = 6,
                 .lastPage = true,
                 .waitingGlintOn = {"potion01_persoDrag", "potion02_persoDrag", "potion03_persoDrag",
                                    "potion04_persoDrag", "potion05_persoDrag"}}) {
    fields().expose("potion01IN", &potion01IN);
    fields().expose("potion02IN", &potion02IN);
    fields().expose("potion03IN", &potion03IN);
    fields().expose("potion04IN", &potion04IN);
    fields().expose("potion05IN", &potion05IN);
}

double hist03Page06::random() const { return player()->platform().random->next(); }

void hist03Page06::setUpPuzzle() {
    ACTcochonHist03Page05_cochonRire.hide();
    ACTrenardHist03Page05_renardRire.hide();
    ACTlapinHist03Page05_lapinRire.hide();
    ACTlumoHist03Page05_lumoContent.hide();
    ACTbonbonSol.hide();
    ANIMbonbonTouch.hide();
    potion01IN = potion02IN = potion03IN = potion04IN = potion05IN = false;
    allCircles.clear();
    valeur_MIN = 1;
    valeur_MAX = 5;
    XposMIN = 700;
    XposMAX = 840;
    // The sweets wait hidden on their first frame, since the reveal only tells the clip to play
    // and it goes on from where it stands.
    bonbonPop_pop.gotoAndStop(1);
    bonbonPop_pop.hide();
    addListener(events::EnterFrame, this, &hist03Page06::enterFramePotion1IN);
    addListener(events::EnterFrame, this, &hist03Page06::enterFramePotion2IN);
    addListener(events::EnterFrame, this, &hist03Page06::enterFramePotion3IN);
    addListener(events::EnterFrame, this, &hist03Page06::enterFramePotion4IN);
    addListener(events::EnterFrame, this, &hist03Page06::enterFramePotion5IN);
    addListener(events::EnterFrame, this, &hist03Page06::enterFramePotionAll);
    // Must be set before the first tick, as bubbles made before any pouring take this colour.
    myColorTransform = colorInitial;
    // A repeat count of 0 means no end: a bubble every 400 ms until something stops the timer.
    circleTimer = engine::Timer::create(400, 0);
    circleTimer->addListener(events::TimerTick, this, &hist03Page06::circleSpawn);
    circleTimer->start(player()->scheduler());
    addListener(events::EnterFrame, this, &hist03Page06::manageTrails);
}

// Each bottle has its own check, which passes its own address along so that it can be taken off
// once the bottle is in.
void hist03Page06::enterFramePotion1IN() {
    poured(potion01_persoDrag, potion01IN, colorJaune, "bulle jaune", &hist03Page06::enterFramePotion1IN);
}
void hist03Page06::enterFramePotion2IN() {
    poured(potion02_persoDrag, potion02IN, colorRouge, "bulle rouge", &hist03Page06::enterFramePotion2IN);
}
void hist03Page06::enterFramePotion3IN() {
    poured(potion03_persoDrag, potion03IN, colorBlanc, "bulle blanc", &hist03Page06::enterFramePotion3IN);
}
void hist03Page06::enterFramePotion4IN() {
    poured(potion04_persoDrag, potion04IN, colorMarron, "bulle marron", &hist03Page06::enterFramePotion4IN);
}
void hist03Page06::enterFramePotion5IN() {
    poured(potion05_persoDrag, potion05IN, colorGris, "bulle gris", &hist03Page06::enterFramePotion5IN);
}

void hist03Page06::poured(const Child& bottle, bool& flag, engine::Color colour, const char* line,
                          void (hist03Page06::*check)()) {
    auto* potion = dynamic_cast<DragAndDropPotion*>(bottle.get());
    // A bottle counts as poured when its potionName equals the name it was declared with. Until
    // then, or if it is missing or of another type, the check simply runs again on the next frame.
    if (!potion || potion->potionName != bottle.name()) return;
    log(line);
    flag = true;
    // The colour must change before the splash is made, because the splash reads it. Pouring the
    // second bottle sets potion02IN, then colorRouge, and only then makes a splash, which comes
    // out red.
    myColorTransform = colour;
    PloufPotion();
    removeListener(events::EnterFrame, this, check);
}

void hist03Page06::PloufPotion() {
    auto splash = AnimPloufPotion.make();
    auto* mouth = ACTchaudronHist03Page06_bulles.get();
    // The flag and the colour are already set by now, so without a splash the puzzle still goes
    // on.
    if (!splash || !mouth) return;
    // Splashes and bubbles only show: the potions take the touches.
    splash->setTouchEnabled(false);
    addChild(splash);
    if (auto* clip = dynamic_cast<engine::Clip*>(splash.get())) clip->gotoAndPlay(2);
    splash->setPosition({mouth->x(), mouth->y() - splashAbove});
    splash->setTint(myColorTransform);
}

// Each integer from XposMIN to XposMAX with equal chance.
void hist03Page06::circleSpawn() {
    // A page no longer shown makes no more bubbles: its timer would otherwise
    // keep it, and a growing heap of bubbles, alive for good.
    if (!stage()) {
        circleTimer->stop();
        return;
    }
    // With 700 and 840 there are 141 values: a random number of 0 gives floor(700) = 700, 0.5
    // gives floor(770.5) = 770, and one just below 1 gives 840.
    double x = std::floor(XposMIN - 0.5 + (XposMAX - XposMIN + 1) * random() + 0.5);
    auto bubble = Circles.make();
    auto* cauldron = ACTchaudronHist03Page06_img.get();
    if (!bubble) return;
    bubble->setTouchEnabled(false);
    // Taking the cauldron's own index puts the bubble just behind it, so it seems to rise out of
    // the pot.
    if (cauldron)
        addChildAt(bubble, childIndex(cauldron));
    else
        addChild(bubble);
    // Adding at the end keeps the list ordered by age; it also holds a reference to the bubble
    // until manageTrails drops it.
    allCircles.push_back(bubble);
    bubble->setPosition({x, bubbleY});
    bubble->setTint(myColorTransform);
}

// One rise per frame, shared by every bubble; each one alive at the start of
// the frame moves once, even when another is removed.
void hist03Page06::manageTrails() {
    // The same rounding as for the start position, over 1 to 5: a random number of 0.3 gives
    // floor(2.5) = 2.
    double rise = std::floor(valeur_MIN - 0.5 + (valeur_MAX - valeur_MIN + 1) * random() + 0.5);
    for (auto& bubble : allCircles) {
        bubble->setY(bubble->y() - rise);
        bubble->setScaleX(bubble->scaleX() * shrink);
        bubble->setScaleY(bubble->scaleY() * shrink);
        // Only the display lets go of the bubble here. Erasing it from the list inside the loop
        // would break the iteration, so that waits for the pass below, which uses the same limit.
        if (bubble->scaleX() <= gone) removeChild(bubble.get());
    }
    std::erase_if(allCircles, [](const auto& bubble) { return bubble->scaleX() <= gone; });
}

void hist03Page06::enterFramePotionAll() {
    // The flags stay true, so the reveal has to remove this check; otherwise it would complete the
    // page again on every frame.
    if (potion01IN && potion02IN && potion03IN && potion04IN && potion05IN) completeDirectly();
}

void hist03Page06::reveal() {
    removeListener(events::EnterFrame, this, &hist03Page06::enterFramePotionAll);
    bonbonPop_pop.show();
    if (auto* sweets = bonbonPop_pop.clip()) sweets->play();
    ACTmarmiteTop.hide();
    ACTchaudronHist03Page06_img.hide();
    ACTcochonHist03Page05_img.gotoAndStop(2);
    ACTlapinHist03Page05_img.gotoAndStop(2);
    ACTrenardHist03Page05_img.gotoAndStop(2);
    ACTlumoHist03Page05_img.gotoAndPlay("endTouille");
    ACTcochonHist03Page05_cochonRire.show();
    ACTrenardHist03Page05_renardRire.show();
    ACTlapinHist03Page05_lapinRire.show();
    ACTlumoHist03Page05_lumoContent.show();
    ACTcochonHist03Page05_cochonTriste.hide();
    ACTrenardHist03Page05_renardTriste.hide();
    ACTlapinHist03Page05_lapinTriste.hide();
    ACTlumoHist03Page05_hihihiSorciere.hide();
    // Only the making of bubbles stops. manageTrails stays on, so those already in the air go on
    // rising until they are small enough to be removed.
    circleTimer->stop();
    ACTbonbonSol.show();
    ANIMbonbonTouch.show();
    // Listened to only from here on, so the sweets answer no touch before the reveal.
    ACTbonbonSol.listen(events::TouchBegin, this, &hist03Page06::onTouchBonbon);
}

void hist03Page06::onTouchBonbon(engine::TouchEvent&) {
    // Every touch starts the animation again from frame 2, even if the last one has not finished.
    ANIMbonbonTouch.gotoAndPlay(2);
    soundLumoV06::playpopopop();
}

}  // namespace book::story3
