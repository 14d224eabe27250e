/*
 * Declares a story page whose pieces are children bound by name and whose two touch handlers
 * follow each other: the first wins the page and hands over to the second.
 */
#pragma once

#include "book/stories/StoryPage.hpp"
#include "engine/events/TouchEvent.hpp"

namespace book::story5 {

// Page 6, the last of the book: the princess's kiss.
class hist05Page06 : public StoryPage {
public:
    hist05Page06();

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void onTapPrincesse(engine::TouchEvent& event);
    void onTapPrincesseBisou(engine::TouchEvent& event);

    // Both the frame the princess's picture stops on after the kiss and the frame count declared
    // for that child, so the two cannot drift apart.
    static constexpr int kissedFrame = 2;
    // The string given to declare repeats the member's name, and each initialiser runs after the
    // StoryPage base is built, so declare can rely on the base's state.
    Child ACTprincesse2Hist05Page06 = declare("ACTprincesse2Hist05Page06");
    Child ACTprincesseHist05Page06_bisou = declare("ACTprincesseHist05Page06_bisou");
    Child ACTprincesseHist05Page06_img = declare("ACTprincesseHist05Page06_img", {.frames = kissedFrame});
    // Two frames are declared because the tap handlers play from frame 2.
    Child animCoeur = declare("animCoeur", {.frames = 2});
    Child ACTlumoHist05Page06_lumoContent = declare("ACTlumoHist05Page06_lumoContent");
    Child ACTlumoHist05Page06_lumoMecontent = declare("ACTlumoHist05Page06_lumoMecontent");
    Child ACTlumoHist05Page06_img = declare("ACTlumoHist05Page06_img", {.frames = 2});
    Child ACTlitHist05page06_lit = declare("ACTlitHist05page06_lit");
    Child ACTlitHist05page06_img = declare("ACTlitHist05page06_img");
    Child ACTvitrailHist05page06_accrocher = declare("ACTvitrailHist05page06_accrocher");
    Child ACTvitrailHist05page06_img = declare("ACTvitrailHist05page06_img");
};

}  // namespace book::story5
