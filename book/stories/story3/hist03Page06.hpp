/*
 * Holds the state that the pouring, the bubbles and the ending share: five flags, the brew's
 * colour and the list of live bubbles. The pouring checks write the flags and the colour, while
 * the bubble and splash code reads the colour. Set-up puts all of it back to its starting values
 * and creates the timer, so it has to run before any other step.
 */
#pragma once

#include <memory>
#include <vector>

#include "book/stories/StoryPage.hpp"
#include "engine/core/Color.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/time/Timer.hpp"

namespace book::story3 {

// Page 6, the last of the story: five potions poured into the bubbling
// cauldron, each tinting the brew, until sweets burst out of it.
class hist03Page06 : public StoryPage {
public:
    hist03Page06();

    // One flag for each bottle. The constructor exposes them by address under these same names, so
    // a renamed member needs its string looked at too.
    bool potion01IN = false;
    bool potion02IN = false;
    bool potion03IN = false;
    bool potion04IN = false;
    bool potion05IN = false;
    // The bubbles alive, oldest first.
    std::vector<std::shared_ptr<engine::DisplayObject>> allCircles;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    // Five functions without arguments, since each must be removable as a frame listener on its
    // own while the others go on waiting.
    void enterFramePotion1IN();
    void enterFramePotion2IN();
    void enterFramePotion3IN();
    void enterFramePotion4IN();
    void enterFramePotion5IN();
    void enterFramePotionAll();
    void manageTrails();
    void circleSpawn();
    // Reads myColorTransform, so the caller sets the new colour first.
    void PloufPotion();
    void onTouchBonbon(engine::TouchEvent& event);
    // What every potion's check does once its bottle is poured.
    void poured(const Child& bottle, bool& flag, engine::Color colour, const char* line,
                void (hist03Page06::*check)());
    // A uniform number in [0, 1) from the book's random source.
    double random() const;

    // Empty until setUpPuzzle makes it; circleSpawn and reveal use it without a test.
    std::shared_ptr<engine::Timer> circleTimer;
    // How far the bubbles rise in a frame, drawn anew each time as a whole number with both ends
    // included.
    double valeur_MIN = 1, valeur_MAX = 5;
    // Where along the x axis a bubble may start, again whole numbers with both ends included.
    double XposMIN = 700, XposMAX = 840;
    engine::Color colorJaune{0xFFCC00};
    engine::Color colorRouge{0xFF0033};
    engine::Color colorBlanc{0xFFFFFF};
    engine::Color colorMarron{0xCC6600};
    engine::Color colorGris{0x999999};
    engine::Color colorInitial{0xCC66CC};
    // The current colour of the brew; new bubbles and splashes take it.
    engine::Color myColorTransform;

    // The first string is more than a label: poured compares it with the potion's potionName, so
    // the two must stay equal. The className is a separate name.
    Child potion01_persoDrag = declare("potion01_persoDrag", {.className = "potion01"});
    Child potion02_persoDrag = declare("potion02_persoDrag", {.className = "potion02"});
    Child potion03_persoDrag = declare("potion03_persoDrag", {.className = "potion03"});
    Child potion04_persoDrag = declare("potion04_persoDrag", {.className = "potion04"});
    Child potion05_persoDrag = declare("potion05_persoDrag", {.className = "potion05"});
    // Only its position is used, as the point the splashes are placed from.
    Child ACTchaudronHist03Page06_bulles = declare("ACTchaudronHist03Page06_bulles");
    Child ACTchaudronHist03Page06_img = declare("ACTchaudronHist03Page06_img");
    Child ACTmarmiteTop = declare("ACTmarmiteTop");
    Child zoneRetourneBouteille = declare("zoneRetourneBouteille");
    // Its 80 frames are played once the reveal shows it; until then it stands on frame 1.
    Child bonbonPop_pop = declare("bonbonPop_pop", {.frames = 80, .className = "ACTbonbon"});
    Child ACTbonbonSol = declare("ACTbonbonSol");
    Child ANIMbonbonTouch = declare("ANIMbonbonTouch", {.frames = 2});
    // The reveal jumps to this label by name, so the two spellings must match.
    Child ACTlumoHist03Page05_img = declare("ACTlumoHist03Page05_img", {.labels = {"endTouille"}});
    Child ACTlumoHist03Page05_hihihiSorciere = declare("ACTlumoHist03Page05_hihihiSorciere");
    Child ACTlumoHist03Page05_lumoContent = declare("ACTlumoHist03Page05_lumoContent");
    // These figures carry Page05 in their names although they stand on this page; the code looks
    // them up by these exact strings.
    Child ACTcochonHist03Page05_img = declare("ACTcochonHist03Page05_img", {.frames = 2});
    Child ACTcochonHist03Page05_cochonTriste = declare("ACTcochonHist03Page05_cochonTriste");
    Child ACTcochonHist03Page05_cochonRire = declare("ACTcochonHist03Page05_cochonRire");
    Child ACTlapinHist03Page05_img = declare("ACTlapinHist03Page05_img", {.frames = 2});
    Child ACTlapinHist03Page05_lapinTriste = declare("ACTlapinHist03Page05_lapinTriste");
    Child ACTlapinHist03Page05_lapinRire = declare("ACTlapinHist03Page05_lapinRire");
    Child ACTrenardHist03Page05_img = declare("ACTrenardHist03Page05_img", {.frames = 2});
    Child ACTrenardHist03Page05_renardTriste = declare("ACTrenardHist03Page05_renardTriste");
    Child ACTrenardHist03Page05_renardRire = declare("ACTrenardHist03Page05_renardRire");
    // Symbols are not placed children: each call to make asks for a new object, which the page
    // then adds itself. The splash is declared with 2 frames because its animation is started from
    // the second.
    SymbolByClass AnimPloufPotion = declareSymbol("AnimPloufPotion", 2);
    SymbolByClass Circles = declareSymbol("Circles");
};

}  // namespace book::story3
