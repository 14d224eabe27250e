#include "book/bonus/bonusClip.hpp"

#include "book/services/soundLumoV06.hpp"

namespace book {

void bonusClip::onCreated() {
    setCue(1, [this] { show(); });
}

void bonusClip::show() {
    stop();
    if (auto* home = childByName("iconeHome"))
        home->addListener(engine::events::TouchTap, this, &bonusClip::onTouchTapiconeHome);
}

void bonusClip::onTouchTapiconeHome(engine::TouchEvent&) {
    soundLumoV06::playonglets();
    if (auto* root = dynamic_cast<engine::Clip*>(parent())) root->gotoAndStop("mainMenu");
    soundLumoV06::stop(soundLumoV06::stopdebutBonus);
}

}  // namespace book
