/*
 * Declares two forms of each armour piece, one to drag and one worn, with a flag between them. A
 * frame listener goes through the pairs, and the worn clips stand in until reveal shows the whole
 * armour as a single frame of Lumo's picture.
 */
#pragma once

#include "book/stories/StoryPage.hpp"

namespace book::story5 {

// Page 1: dress Lumo in his five pieces of armour.
class hist05Page01 : public StoryPage {
public:
    hist05Page01();

    // One flag per piece: setUpPuzzle clears them, wear sets them, and the win needs all five.
    bool casqueON = false;
    bool bouclierON = false;
    bool torseON = false;
    bool epauletteDON = false;
    bool epauletteGON = false;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    void enterFrameArmureON();
    // Shows the worn clip of a piece that has reached its zone and sets its flag.
    static void wear(const Child& piece, const Child& worn, bool& flag);

    // Serves as both the target frame in reveal and the frame count declared for the picture, so
    // the two cannot drift apart.
    static constexpr int armouredFrame = 2;
    // The className of these five has to lead to a DragAndDropArmure, or wear skips the piece and
    // its flag stays false.
    Child ACTcasqueHist05Page01_persoDrag =
        declare("ACTcasqueHist05Page01_persoDrag", {.className = "ACTcasqueHist05Page01"});
    Child ACTbouclierHist05Page01_persoDrag =
        declare("ACTbouclierHist05Page01_persoDrag", {.className = "ACTbouclierHist05Page01"});
    Child ACTtorseHist05Page01_persoDrag =
        declare("ACTtorseHist05Page01_persoDrag", {.className = "ACTtorseHist05Page01"});
    Child ACTepauletteDHist05Page01_persoDrag =
        declare("ACTepauletteDHist05Page01_persoDrag", {.className = "ACTepauletteDHist05Page01"});
    Child ACTepauletteGHist05Page01_persoDrag =
        declare("ACTepauletteGHist05Page01_persoDrag", {.className = "ACTepauletteGHist05Page01"});
    // The pieces find their zones themselves; the page only relies on them being there.
    Child ACTzoneLumoHist05Page01 = declare("ACTzoneLumoHist05Page01");
    Child ACTzoneLumoCasqueHist05Page01 = declare("ACTzoneLumoCasqueHist05Page01");
    Child ACTzoneLumoEpauleHist05Page01 = declare("ACTzoneLumoEpauleHist05Page01");
    // The worn clips are hidden at setup, shown one by one as pieces land, and hidden again in
    // reveal.
    Child ACTcasqueHist05Page01ON = declare("ACTcasqueHist05Page01ON");
    Child ACTbouclierHist05Page01ON = declare("ACTbouclierHist05Page01ON");
    Child ACTtorseHist05Page01ON = declare("ACTtorseHist05Page01ON");
    Child ACTepauletteDHist05Page01ON = declare("ACTepauletteDHist05Page01ON");
    Child ACTepauletteGHist05Page01ON = declare("ACTepauletteGHist05Page01ON");
    Child ACTlumoHist05Page01_lumoNormal = declare("ACTlumoHist05Page01_lumoNormal");
    Child ACTlumoHist05Page01_lumoTriste = declare("ACTlumoHist05Page01_lumoTriste");
    Child ACTlumoHist05Page01_img = declare("ACTlumoHist05Page01_img", {.frames = armouredFrame});
};

}  // namespace book::story5
