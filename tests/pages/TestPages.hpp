#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/timeline/ClassRegistry.hpp"

namespace testpages {

// A page whose check starts its completion timer on every frame in which
// the goal lies on the zone, as many of the book's pages do.
class testTimedPage : public book::StoryPage {
public:
    testTimedPage();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void enterFrameGoal();
};

// The last page of a story, completed directly by a touch on ACTdone.
class testDirectPage : public book::StoryPage {
public:
    testDirectPage();

protected:
    void setUpPuzzle() override;

private:
    void onTapDone(engine::TouchEvent& event);
};

// Turns the story clip that holds its page one frame on.
class testTurnButton : public engine::Clip {
public:
    void onCreated() override;

private:
    void onTap(engine::TouchEvent& event);
};

// The book's classes and these.
void registerClasses(engine::ClassRegistry& registry);

}  // namespace testpages
