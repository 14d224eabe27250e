#pragma once

#include "book/stories/StoryPage.hpp"

namespace book::story4 {

// Page 2: feed four leaves to Lumo; then the tree drops its foliage.
class hist04Page02 : public StoryPage {
public:
    hist04Page02();

    int feuilleCount = 0;

protected:
    void setUpPuzzle() override;
    void reveal() override;

private:
    using Check = void (hist04Page02::*)();
    void enterFrameFeuille01() { feuilleAtteintTete(1, &hist04Page02::enterFrameFeuille01); }
    void enterFrameFeuille02() { feuilleAtteintTete(2, &hist04Page02::enterFrameFeuille02); }
    void enterFrameFeuille03() { feuilleAtteintTete(3, &hist04Page02::enterFrameFeuille03); }
    void enterFrameFeuille04() { feuilleAtteintTete(4, &hist04Page02::enterFrameFeuille04); }
    // A leaf touching the head is eaten at once, even mid-drag, and only once.
    void feuilleAtteintTete(int leaf, Check check);
    void enterFrameToutManger();
    void lumoMangeFeuille();

    ChildSeries feuilles = declareSeries("ACTfeuille%02d_feuille", 4);
    Child ACTlumoTeteHist04Page02 = declare("ACTlumoTeteHist04Page02");
    Child ACTlumoHist04Page02_img = declare("ACTlumoHist04Page02_img", {.frames = 2, .labels = {"lumoFin"}});
    Child ACTlumoHist04Page02_lumoNormal = declare("ACTlumoHist04Page02_lumoNormal");
    Child ACTlumoHist04Page02_lumoRire = declare("ACTlumoHist04Page02_lumoRire");
    Child ACTarbreHist04Page02_img = declare("ACTarbreHist04Page02_img", {.frames = 2});
};

}  // namespace book::story4
