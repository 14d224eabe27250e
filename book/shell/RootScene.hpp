#pragma once

#include <memory>

#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace engine {
class Library;
}

namespace book {

// The outermost clip: every screen is a block of its frames. It starts the
// book, waits for the logo, turns the pages of the stories, carries the home
// and options buttons and asks before the Back key leaves the book.
class RootScene : public engine::Clip {
public:
    RootScene();
    void onCreated() override;

    // Page counters of stories 1 to 5, counted from 1; 0 until first entered.
    int i = 0;
    int i02 = 0;
    int i03 = 0;
    int i04 = 0;
    int i05 = 0;
    // The quit confirmation: pending from the first Back press, and the
    // question's scene while it is shown.
    bool quitClick = false;
    std::shared_ptr<engine::DisplayObject> quitClip;

private:
    void startUp();
    void enterMainMenu();
    void enterHistoire001();
    void enterHistoire002();
    void enterHistoire003();
    void enterHistoire004();
    void enterHistoire005();

    void onLogoEnterFrame();
    void handleDeactivate();
    void handleKeys(engine::KeyEvent& event);
    void onquitLoader(std::shared_ptr<const engine::Library> scene);
    void onTouchOui(engine::TouchEvent& event);
    void onTouchNon(engine::TouchEvent& event);

    void onClickHome(engine::TouchEvent& event);
    void onPressHome(engine::TouchEvent& event);
    void onClickOption(engine::TouchEvent& event);
    void urlOption();

    void onTouchTapNextBtn(engine::TouchEvent& event);
    void onTouchTapprevBtn(engine::TouchEvent& event);
    void onTouchTapNextBtn02(engine::TouchEvent& event);
    void onTouchTapprevBtn02(engine::TouchEvent& event);
    void onTouchTapNextBtn03(engine::TouchEvent& event);
    void onTouchTapprevBtn03(engine::TouchEvent& event);
    void onTouchTapNextBtn04(engine::TouchEvent& event);
    void onTouchTapprevBtn04(engine::TouchEvent& event);
    void onTouchTapNextBtn05(engine::TouchEvent& event);
    void onTouchTapprevBtn05(engine::TouchEvent& event);

    // Next and Previous: one page forward or back; leaving either end of the
    // story returns to the main menu.
    void nextPage(const char* storyClip, int& counter, int pages);
    void previousPage(const char* storyClip, int& counter);
    // Binds a story's page-turning handlers to the event its buttons use.
    template <class F>
    void bindPageButtons(std::string_view event, F next, F previous);
};

}  // namespace book
