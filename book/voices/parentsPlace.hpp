#pragma once

#include <memory>
#include <optional>
#include <string>

#include "book/voices/VoiceTake.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book {

// Where a grown-up records the book's pages in their own voice: a story's
// pages as the child sees them, in the current language, one at a time, and
// for each the controls to record, stop, listen and delete. The pages that
// have a reading carry its mark.
class parentsPlace : public engine::Clip {
public:
    parentsPlace();
    void onCreated() override;

    int histoire = 1;
    int page = 1;
    bool enregistrement = false;  // a take is being recorded
    std::string message;          // the state the message line shows

private:
    void setUp();
    void showPage();
    // The story's clip on the page's frame, a picture only; notes the page's class.
    std::shared_ptr<engine::Clip> pictureOfPage(const char* storySymbol);

    void onTapStory(int story);
    void onTapStory1(engine::TouchEvent& event);
    void onTapStory2(engine::TouchEvent& event);
    void onTapStory3(engine::TouchEvent& event);
    void onTapStory4(engine::TouchEvent& event);
    void onTapStory5(engine::TouchEvent& event);
    void onTapPrevPage(engine::TouchEvent& event);
    void onTapNextPage(engine::TouchEvent& event);
    void onTapRecord(engine::TouchEvent& event);
    void onTapStop(engine::TouchEvent& event);
    void onTapListen(engine::TouchEvent& event);
    void onTapDelete(engine::TouchEvent& event);
    void onTapDeleteAll(engine::TouchEvent& event);
    void onTapClose(engine::TouchEvent& event);
    void enterFrameRecording();
    void onDeactivate();
    void onKeyDown(engine::KeyEvent& event);

    // Ends the take: kept when `keep` and something was heard, else dropped.
    void finishTake(bool keep);
    void say(const char* state);
    engine::DisplayObject* recordDot();

    std::string pageClass_;
    bool confirmDeleteAll_ = false;  // Delete all was touched once
    int framesRecorded_ = 0;
    std::optional<VoiceTake> take_;
};

}  // namespace book
