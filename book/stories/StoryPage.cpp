/*
 * Runs what the story pages share, from showing the page to the reward. onCreated sets showPage as
 * the cue of frame 1; it fills in the labels, moves the text to pageA, starts the glint and calls
 * the page's setUpPuzzle. A solved page calls startTimerStarWin or completeDirectly, and both
 * paths lead to starWinArrow, the move to pageB and reveal.
 */
#include "book/stories/StoryPage.hpp"

#include <cstdio>

#include "book/services/Languages.hpp"
#include "book/services/soundLumoV06.hpp"
#include "book/voices/Readings.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

StoryPage::StoryPage(PageSettings settings) : settings_(std::move(settings)) {
    fields().expose("pageA", &pageA);
    fields().expose("pageB", &pageB);
    fields().expose("pageA2", &pageA2);
    fields().expose("pageC", &pageC);
}

void StoryPage::onCreated() {
    setCue(1, [this] { showPage(); });
}

// Story 1, page 2 and state "A2" give "histoire01page02_A2".
std::string StoryPage::label(const char* state) const {
    char text[48];
    std::snprintf(text, sizeof text, "histoire%02dpage%02d_%s", settings_.story, settings_.page, state);
    return text;
}

std::vector<std::string> StoryPage::textStates() const {
    // showPage takes the first entry as pageA and the second as pageB, so these two must keep
    // their places, with the optional states after them.
    std::vector<std::string> states = {settings_.firstLabel.empty() ? label("A") : settings_.firstLabel,
                                       settings_.finalLabel.empty() ? label("B") : settings_.finalLabel};
    if (settings_.hasA2) states.push_back(label("A2"));
    if (settings_.hasC) states.push_back(label("C"));
    return states;
}

void StoryPage::showPage() {
    stop();
    const auto states = textStates();
    pageA = states[0];
    pageB = states[1];
    if (settings_.hasA2) pageA2 = label("A2");
    if (settings_.hasC) pageC = label("C");
    moveText(pageA);
    // With delayMs at 0 timerStarWin stays null, and startTimerStarWin then returns without doing
    // anything.
    if (settings_.delayMs > 0) timerStarWin = engine::Timer::create(settings_.delayMs, 1);
    // The star and the arrow reward the child, and an actor's picture clip
    // only shows it (its actor is the touch area): none of them may stand in
    // the way of the actors they are drawn over.
    starWin.takeNoTouches();
    next_arrow_indication.takeNoTouches();
    for (const auto& child : children())
        if (child->name().ends_with("_img")) child->setTouchEnabled(false);
    waitingGlint_.start();
    addListener(engine::events::EnterFrame, this, &StoryPage::enterFrameWaitingGlint);
    addListener(engine::events::TouchBegin, this, &StoryPage::touchWaitingGlint);
    addListener(engine::events::TouchMove, this, &StoryPage::touchWaitingGlint);
    // Comes after the labels and the timer are made, since a page's handlers rely on both.
    setUpPuzzle();
    offerReading();
    expectMenuAfter();
}

void StoryPage::expectMenuAfter() {
    if (!settings_.lastPage || !parent()) return;
    if (auto* root = dynamic_cast<engine::Clip*>(parent()->parent())) root->expectLabel("mainMenu");
}

void StoryPage::enterFrameWaitingGlint() { waitingGlint_.tick(); }

void StoryPage::touchWaitingGlint(engine::TouchEvent& event) {
    // A target that is no DisplayObject becomes null, which still restarts the wait but marks
    // nothing as tried.
    waitingGlint_.touched(dynamic_cast<const engine::DisplayObject*>(event.target()));
}

namespace {
// Beside the text card, clear of it and of the home button.
constexpr engine::Point readAgainAt{1208, 84};
}  // namespace

void StoryPage::offerReading() {
    // After the puzzle's set-up, so the page's own sounds have begun first.
    Readings::read(className());
    if (!Readings::has(className())) return;
    auto button = readAgainButton.make();
    // The reading has already been asked for, so a missing symbol costs only the replay button.
    if (!button) return;
    button->setName("readAgainButton");
    button->setPosition(readAgainAt);
    addChild(button);
    button->addListener(engine::events::TouchTap, this, &StoryPage::onTapReadAgain);
}

void StoryPage::onTapReadAgain(engine::TouchEvent&) { Readings::read(className()); }

void StoryPage::moveText(const std::string& label) { Languages::moveLayers(*this, label); }

void StoryPage::startTimerStarWin() {
    if (!timerStarWin) return;
    timerStarWin->addListener(engine::events::TimerComplete, this, &StoryPage::timerStarWinComplete);
    timerStarWin->start(player()->scheduler());
}

void StoryPage::timerStarWinComplete(engine::Event&) {
    starWinArrow();
    moveText(pageB);
    reveal();
}

void StoryPage::starWinArrow() {
    // The touch listeners stay on after this, but touched leaves the glint's frame alone once it
    // is stopped.
    waitingGlint_.stop();
    removeListener(engine::events::EnterFrame, this, &StoryPage::enterFrameWaitingGlint);
    starWin.gotoAndPlay(2);
    if (settings_.lastPage)
        soundLumoV06::playfinChapitre();
    else
        soundLumoV06::playstarWin();
    log("fleche blanche");
    next_arrow_indication.gotoAndPlay("arrow_indication");
}

// Takes the steps of timerStarWinComplete in the same order but without the wait, so both ways of
// completing must be kept alike.
void StoryPage::completeDirectly() {
    starWinArrow();
    moveText(pageB);
    reveal();
}

void StoryPage::log(const std::string& line) const {
    if (auto* p = player()) p->log(line);
}

}  // namespace book
