#include "book/stories/StoryPage.hpp"

#include <cstdio>

#include "book/services/Languages.hpp"
#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

namespace {

std::string stateLabel(const PageSpec& spec, const char* state) {
    char label[48];
    std::snprintf(label, sizeof label, "histoire%02dpage%02d_%s", spec.story, spec.page, state);
    return label;
}

}  // namespace

StoryPage::StoryPage(PageSpec spec) : spec_(std::move(spec)) {
    fields().expose("pageA", &pageA);
    fields().expose("pageB", &pageB);
    fields().expose("pageA2", &pageA2);
    fields().expose("pageC", &pageC);
}

void StoryPage::onCreated() {
    setCue(1, [this] { showPage(); });
}

void StoryPage::showPage() {
    stop();
    pageA = spec_.firstLabel.empty() ? stateLabel(spec_, "A") : spec_.firstLabel;
    pageB = spec_.finalLabel.empty() ? stateLabel(spec_, "B") : spec_.finalLabel;
    if (spec_.hasA2) pageA2 = stateLabel(spec_, "A2");
    if (spec_.hasC) pageC = stateLabel(spec_, "C");
    moveText(pageA);
    if (spec_.delayMs > 0) timerStarWin = engine::Timer::create(spec_.delayMs, 1);
    setUpPuzzle();
}

void StoryPage::moveText(const std::string& label) {
    for (auto layer : Languages::layerNames)
        if (auto* text = child<engine::Clip>(layer)) text->gotoAndStop(label);
}

void StoryPage::startTimerStarWin() {
    if (!timerStarWin) return;
    timerStarWin->addListener(engine::events::TimerComplete, this, &StoryPage::timerStarWinComplete);
    timerStarWin->start();
}

void StoryPage::timerStarWinComplete(engine::Event&) {
    starWinArrow();
    moveText(pageB);
    reveal();
}

void StoryPage::starWinArrow() {
    if (auto* star = child<engine::Clip>("starWin")) star->gotoAndPlay(2);
    if (spec_.lastPage)
        soundLumoV06::playfinChapitre();
    else
        soundLumoV06::playstarWin();
    log("fleche blanche");
    if (auto* arrow = child<engine::Clip>("next_arrow_indication")) arrow->gotoAndPlay("arrow_indication");
}

void StoryPage::completeDirectly() {
    starWinArrow();
    moveText(pageB);
    reveal();
}

void StoryPage::showActor(std::string_view name, bool shown) {
    if (auto* object = childByName(name)) object->setVisible(shown);
}

void StoryPage::log(const std::string& line) const {
    if (auto* runtime = engine::Runtime::current()) runtime->log(line);
}

}  // namespace book
