/*
 * Declares the eaten count, the record of which touch holds which item, and the pictures that
 * change as the figures eat and when the page is revealed.
 */
#pragma once

#include <map>
#include <string>

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story1 {

// Page 8: feed the ten items to the hero and the pig.
class page08 : public StoryPage {
public:
    page08();

    // Items eaten by either figure; the page is done when this equals the size of dropedItems.
    int itemCount = 0;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTouchBeginItem(engine::TouchEvent& event);
    void onTouchEndItem(engine::TouchEvent& event);
    void enterFrameDropItem();
    void enterFrameToutManger();
    void cochonMangeItem();
    void lumoMangeItem();

    // The touch point holding each item, to end its drag when it is eaten.
    std::map<std::string, int> heldBy_;

    // Each of these two is both a clip's declared length and the frame reveal() stops it on, so
    // they must change together.
    static constexpr int lumoFullFrame = 53;
    static constexpr int pigFullFrame = 47;
    // The names made from this pattern are matched against the touched object and are the keys of
    // heldBy_.
    ChildSeries dropedItems = declareSeries("dropedItem_%d_persoDrag", 10);
    Child ACThitTestCochonHist01Page08 = declare("ACThitTestCochonHist01Page08");
    Child ACThitTestLumoHist01Page08 = declare("ACThitTestLumoHist01Page08");
    Child ACTcochonHist01Page08_cochonMecontent = declare("ACTcochonHist01Page08_cochonMecontent");
    Child ACTcochonHist01Page08_cochonContent = declare("ACTcochonHist01Page08_cochonContent");
    Child ACTcochonHist01Page08_img = declare("ACTcochonHist01Page08_img", {.frames = pigFullFrame});
    Child ACTlumoHist01Page08_lumoMecontent = declare("ACTlumoHist01Page08_lumoMecontent");
    Child ACTlumoHist01Page08_lumoContent = declare("ACTlumoHist01Page08_lumoContent");
    Child ACTlumoHist01Page08_img = declare("ACTlumoHist01Page08_img", {.frames = lumoFullFrame});
};

}  // namespace book::story1
