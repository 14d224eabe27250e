#include "book/stories/StoryPage.hpp"

#include <cstdio>

#include "book/services/Languages.hpp"
#include "book/services/soundLumoV06.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

namespace {

std::string stateLabel(const PageSettings& page, const char* state) {
    char label[48];
    std::snprintf(label, sizeof label, "histoire%02dpage%02d_%s", page.story, page.page, state);
    return label;
}

}  // namespace

StoryPage::StoryPage(PageSettings settings) : settings_(std::move(settings)) {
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
    pageA = settings_.firstLabel.empty() ? stateLabel(settings_, "A") : settings_.firstLabel;
    pageB = settings_.finalLabel.empty() ? stateLabel(settings_, "B") : settings_.finalLabel;
    if (settings_.hasA2) pageA2 = stateLabel(settings_, "A2");
    if (settings_.hasC) pageC = stateLabel(settings_, "C");
    moveText(pageA);
    if (settings_.delayMs > 0) timerStarWin = engine::Timer::create(settings_.delayMs, 1);
    setUpPuzzle();
}

void StoryPage::moveText(const std::string& label) { Languages::moveLayers(*this, label); }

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
    if (settings_.lastPage)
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
