/*
 * Shows a banner and ten icons described by a downloaded feed, and opens a link only after a sum
 * is answered correctly. The set-up creates the loaders, asks for the feed and prepares the
 * question panel; the reply then fills in pictures and links. A press notes its item in the click
 * flags and brings up the panel. The right answer opens the noted link, and any answer, or a click
 * beside the answers, takes the panel down and draws a new sum.
 */
#include "book/promo/menuPubPHP.hpp"

#include <cstdint>

#include "book/promo/ParentalSums.hpp"
#include "book/shell/RefsX.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/UrlVariables.hpp"
#include "engine/time/Ease.hpp"
#include "engine/time/Tween.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace book {

namespace events = engine::events;
using engine::TouchEvent;

namespace {

constexpr double parkedY = 1000;
constexpr int icons = 10;
// Where each picture's top-left corner goes: the banner above a grid of
// five columns in two rows.
constexpr engine::Point bannerAt{150, 100};
// The most pixels a picture may have for its place: the banner spans at
// most the stage, an icon a cell of the grid with room to spare. A larger
// one is refused unread and leaves its place empty.
constexpr std::int64_t bannerPixels = 1280 * 800;
constexpr std::int64_t iconPixels = 512 * 512;
// Icon 7 is in column 2 of the second row, at 150 + 400 = 550 across and 570 down.
engine::Point iconAt(int i) { return {150.0 + 200.0 * (i % 5), i < 5 ? 370.0 : 570.0}; }

// Gives "01" for 1 and "10" for 10, the form used in the field names, loader names and feed keys.
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }


}  // namespace

menuPubPHP::menuPubPHP() {
    fields().expose("clickBanniere", &clickBanniere);
    fields().expose("urlLinkBanniereLoader", &urlLinkBanniereLoader);
    for (int i = 0; i < icons; ++i) {
        fields().expose("clickIcone" + twoDigits(i + 1), &clickIcone[i]);
        fields().expose("urlLinkIcone" + twoDigits(i + 1) + "Loader", &urlLinkIconeLoader[i]);
    }
    fields().expose("rnd1", &rnd1);
    fields().expose("rnd2", &rnd2);
}

void menuPubPHP::onCreated() {
    setCue(1, [this] { setUp(); });
}

void menuPubPHP::setUp() {
    banniereLoader = std::make_shared<engine::Loader>();
    banniereLoader->setName("banniereLoader");
    for (int i = 0; i < icons; ++i) {
        iconeLoader[i] = std::make_shared<engine::Loader>();
        iconeLoader[i]->setName("icone" + twoDigits(i + 1) + "Loader");
    }
    clickBanniere = false;
    clickIcone.fill(false);
    // With neither flag set no feed is requested, and the loaders are never added to the page.
    if (RefsX::isANDROID) requestFeed("pagePubPHP/pubGOOGLE.php");
    if (RefsX::isAMAZON) requestFeed("pagePubPHP/pubAMAZON.php");
    banniereLoader->addListener(events::PointerDown, this, &menuPubPHP::banniereClick);
    for (auto& loader : iconeLoader) loader->addListener(events::PointerDown, this, &menuPubPHP::iconeClick);
    stop();
    setUpParentalControl();
    if (auto* close = childByName("BTNclose")) close->addListener(events::Click, this, &menuPubPHP::BTNcloseClick);
}

void menuPubPHP::requestFeed(const std::string& path) {
    // The reply may come after the page is gone. A weak reference does not keep the page alive,
    // and the callback gives up when it can no longer be locked.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    player()->platform().http->get(RefsX::promoHost + path, [self](engine::HttpResponse response) {
        auto page = std::static_pointer_cast<menuPubPHP>(self.lock());
        if (!page) return;
        if (response.ok)
            page->chargementTermine(engine::decodeUrlVariables(response.body));
        else
            page->erreurChargement(response);
    });
}

void menuPubPHP::chargementTermine(const std::map<std::string, std::string>& feed) {
    // A key the feed lacks reads as an empty string, the same as a key with an empty value.
    auto value = [&feed](const std::string& key) {
        auto it = feed.find(key);
        return it == feed.end() ? std::string() : it->second;
    };
    auto place = [this](engine::Loader& loader, const std::string& image, engine::Point at, std::int64_t pixels) {
        // A feed without a picture for an item leaves its place empty.
        if (!image.empty()) loader.load(*player()->platform().images, image, pixels);
        addChild(loader.self());
        loader.setPosition(at);
    };
    place(*banniereLoader, value("bannerImg"), bannerAt, bannerPixels);
    urlLinkBanniereLoader = value("bannerLink");
    for (int i = 0; i < icons; ++i) {
        // The feed counts icons from 1, so index 0 takes "icon01Img" and "icon01Link".
        const std::string key = "icon" + twoDigits(i + 1);
        place(*iconeLoader[i], value(key + "Img"), iconAt(i), iconPixels);
        urlLinkIconeLoader[i] = value(key + "Link");
    }
}

void menuPubPHP::erreurChargement(const engine::HttpResponse&) { player()->log("erreur de chargement"); }

void menuPubPHP::banniereClick(TouchEvent&) { pressed(0); }

void menuPubPHP::iconeClick(TouchEvent& event) {
    for (int i = 0; i < icons; ++i)
        if (event.currentTarget() == iconeLoader[i].get()) pressed(i + 1);
}

// Item 0 is the banner and 1 to 10 are the icons. Every flag is rewritten, so a press forgets the
// one before and just one item is remembered.
void menuPubPHP::pressed(int item) {
    clickBanniere = item == 0;
    for (int i = 0; i < icons; ++i) clickIcone[i] = item == i + 1;
    addParentalControl();
}

void menuPubPHP::BTNcloseClick(TouchEvent&) {
    auto* root = dynamic_cast<engine::Clip*>(parent());
    // The page is moved to y 1000 and stays a child of its parent; closing does not remove it.
    setY(parkedY);
    if (root) root->gotoAndStop("mainMenu");
}

void menuPubPHP::setUpParentalControl() {
    if (const auto* symbols = context())
        Pcontrol = std::dynamic_pointer_cast<engine::Clip>(symbols->instantiateClass("parentalControl"));
    questions = ParentalSums::questions;
    answers = ParentalSums::answers;
    // Comes before the test for a missing panel, so rnd1 and rnd2 are drawn even without one.
    charge_question();
    if (!Pcontrol) return;
    if (auto* o = Pcontrol->childByName("opt1")) o->addListener(events::Click, this, &menuPubPHP::ButtonAction1);
    if (auto* o = Pcontrol->childByName("opt2")) o->addListener(events::Click, this, &menuPubPHP::ButtonAction2);
    if (auto* o = Pcontrol->childByName("opt3")) o->addListener(events::Click, this, &menuPubPHP::ButtonAction3);
}

void menuPubPHP::charge_question() {
    // The second number indexes both questions and answers unchecked, so it has to stay within 0
    // to 2.
    ParentalSums::draw(*player()->platform().random, rnd1, rnd2);
    if (Pcontrol) ParentalSums::show(*Pcontrol, questions[rnd2], answers[rnd2], rnd1);
}

void menuPubPHP::addParentalControl() {
    if (!Pcontrol) return;
    const auto& stage = player()->stage();
    const double w = stage.stageWidth(), h = stage.stageHeight();
    rectangle = ParentalSums::backdrop(w, h);
    // Index 0 puts the backdrop behind the panel's texts and buttons. As a child of the panel it
    // also moves with it and leaves the screen with it.
    Pcontrol->addChildAt(rectangle, 0);
    addChild(Pcontrol);
    Pcontrol->setX(650);
    // Slides the panel from y 0 to 380, fast at first and slowing towards the end.
    engine::Tween::start(player()->tweens(), *Pcontrol, engine::Tween::Property::Y, 0, 380, 20,
                         [](double t) { return engine::ease::quinticOut(t); });
    Pcontrol->addListener(events::Click, this, &menuPubPHP::stageClick);
}

void menuPubPHP::ButtonAction1(TouchEvent&) { answer(1); }
void menuPubPHP::ButtonAction2(TouchEvent&) { answer(2); }
void menuPubPHP::ButtonAction3(TouchEvent&) { answer(3); }

void menuPubPHP::answer(int button) {
    // The comparison must come before resetAll(), which draws a new rnd1. A wrong answer closes
    // the panel just the same, without opening anything.
    if (rnd1 == button) openRememberedLink();
    resetAll();
}

void menuPubPHP::openRememberedLink() {
    if (clickBanniere) {
        player()->platform().browser->open(urlLinkBanniereLoader);
        return;
    }
    for (int i = 0; i < icons; ++i)
        if (clickIcone[i]) {
            player()->platform().browser->open(urlLinkIconeLoader[i]);
            return;
        }
}

// The answers lie inside the panel, so their clicks reach this listener too; acting on them here
// would reset the panel a second time and draw another sum.
void menuPubPHP::stageClick(TouchEvent& event) {
    // A click on an answer is that button's to handle.
    if (ParentalSums::onAnswer(event.targetAs<engine::DisplayObject>(), Pcontrol.get())) return;
    resetAll();
    // The panel is off the display list by now, but the Pcontrol member still holds it, so the
    // listener can be removed.
    Pcontrol->removeListener(events::Click, this, &menuPubPHP::stageClick);
}

// The parent tests make this harmless when nothing is showing. The new sum is written at once, so
// the panel is ready for the next press.
void menuPubPHP::resetAll() {
    if (rectangle && rectangle->parent()) rectangle->parent()->removeChild(rectangle.get());
    if (Pcontrol && Pcontrol->parent()) Pcontrol->parent()->removeChild(Pcontrol.get());
    charge_question();
}

}  // namespace book
