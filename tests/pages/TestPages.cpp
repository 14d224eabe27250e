/*
 * Gives small test stories one page that finishes through a timer, one that finishes at once, and
 * a button that moves the story on. The pages attach their listeners in setUpPuzzle, and
 * registration adds all three classes to the book's own under their names.
 */
#include "tests/pages/TestPages.hpp"

#include "book/Book.hpp"

namespace testpages {

namespace events = engine::events;

testTimedPage::testTimedPage() : StoryPage({.story = 9, .page = 1, .delayMs = 500}) {}

void testTimedPage::setUpPuzzle() { addListener(events::EnterFrame, this, &testTimedPage::enterFrameGoal); }

void testTimedPage::enterFrameGoal() {
    auto* goal = childByName("ACTgoal_persoDrag");
    auto* zone = childByName("ACTzone");
    if (goal && zone && goal->hitTestObject(*zone)) startTimerStarWin();
}

// Stops the frame check, so that a goal still lying on the zone no longer starts the timer.
void testTimedPage::reveal() { removeListener(events::EnterFrame, this, &testTimedPage::enterFrameGoal); }

testDirectPage::testDirectPage() : StoryPage({.story = 9, .page = 2, .lastPage = true}) {}

void testDirectPage::setUpPuzzle() {
    if (auto* done = childByName("ACTdone")) done->addListener(events::TouchBegin, this, &testDirectPage::onTapDone);
}

void testDirectPage::onTapDone(engine::TouchEvent&) { completeDirectly(); }

void testTurnButton::onCreated() { addListener(events::TouchTap, this, &testTurnButton::onTap); }

void testTurnButton::onTap(engine::TouchEvent&) {
    auto* page = parent();
    // The story clip is the button's grandparent; without one, the tap does nothing.
    if (auto* story = page ? dynamic_cast<engine::Clip*>(page->parent()) : nullptr) story->nextFrame();
}

void registerClasses(engine::ClassRegistry& registry) {
    book::Book::registerClasses(registry);
    registry.add<testTimedPage>("testTimedPage");
    registry.add<testDirectPage>("testDirectPage");
    registry.add<testTurnButton>("testTurnButton");
}

}  // namespace testpages
