/*
 * Drives the outer timeline as a set of screens: a cue on a block's frame prepares that screen,
 * and the handlers move on by jumping to a label. Start-up polls the logo clip, then opens the
 * menu, from which stories, options and bonus are reached. Each story keeps a page counter that
 * moves in parallel with its clip's frames and decides when to return to the menu. The Back key
 * runs apart from this: quitClick and quitClip carry the quit question from the first press to its
 * answer.
 */
#include "book/shell/RootScene.hpp"

#include "book/Book.hpp"
#include "book/services/soundLumoV06.hpp"
#include "book/shell/RefsX.hpp"
#include "book/voices/Readings.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/services/Sound.hpp"
#include "engine/timeline/Library.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace book {

using engine::Runtime;
using engine::TouchEvent;
namespace events = engine::events;

namespace {

// The same height as parkedY in optionClip.cpp, which the panel uses when it closes itself; change
// both together.
constexpr double optionParkedY = -657;
constexpr double optionShownY = 255;
constexpr double homeParkedY = -316;
constexpr double promoParkedY = 1000;
constexpr const char* quitResource = "quit-50fps";
// mainMenuClip jumps to this frame by its number, so moving the bonus means changing both places.
constexpr int bonusFrame = 71;

// Goes to the sound service itself, because the bank's slots reach only the latest play of each
// entry.
void stopAllSounds(engine::Player& player) { player.platform().sound->stopAll(); }

}  // namespace

RootScene::RootScene() {
    fields().expose("i", &i);
    fields().expose("i02", &i02);
    fields().expose("i03", &i03);
    fields().expose("i04", &i04);
    fields().expose("i05", &i05);
    fields().expose("quitClick", &quitClick);
}

// The frame numbers must agree with the timeline: a story whose block began elsewhere would open
// with an old counter and no page buttons bound.
void RootScene::onCreated() {
    setCue(1, [this] { startUp(); });
    setCue(11, [this] { enterMainMenu(); });
    setCue(21, [this] { enterHistoire001(); });
    setCue(31, [this] { enterHistoire002(); });
    setCue(41, [this] { enterHistoire003(); });
    setCue(51, [this] { enterHistoire004(); });
    setCue(61, [this] { enterHistoire005(); });
    // The options and the bonus lead only back to the menu.
    setCue(bonusFrame, [this] { expectLabel("mainMenu"); });
    // frameOfLabel's 0 is taken as "no such label", and then no cue is set.
    if (int option = frameOfLabel("option")) setCue(option, [this] { expectLabel("mainMenu"); });
}

// The engine always reports touches by touch point, so the input mode that
// each screen sets needs no call here.
void RootScene::startUp() {
    // Holds the timeline on this frame while the logo plays; otherwise it would run on towards the
    // menu.
    stop();
    addListener(events::EnterFrame, this, &RootScene::onLogoEnterFrame);
    // This listener and the key listener below sit on the application and are not removed here, so
    // they serve whichever screen is shown.
    player()->application().addListener(events::Deactivate, this, &RootScene::handleDeactivate);
    quitClick = false;
    player()->application().addListener(events::KeyDown, this, &RootScene::handleKeys);
    quitClip.reset();
    player()->stage().setScaleMode(engine::Stage::ScaleMode::ExactFit);
}

// Checked on every frame until the logo reaches its "stop_logo" label. The listener then removes
// itself, so the intro is started only once.
void RootScene::onLogoEnterFrame() {
    auto* logo = child<engine::Clip>("logoClip");
    if (!logo || logo->currentLabel() != "stop_logo") return;
    gotoAndStop("mainMenu");
    soundLumoV06::playintro();
    removeListener(events::EnterFrame, this, &RootScene::onLogoEnterFrame);
}

void RootScene::enterMainMenu() {
    // A story left for the menu takes its reading with it.
    Readings::stop();
    // The panel, the home button and the promotion page are moved out of the way at each arrival,
    // whichever screen was left.
    if (auto* panel = childByName("optionClip")) panel->setY(optionParkedY);
    auto* home = childByName("homeBtn");
    if (home) home->setY(homeParkedY);
    if (home) home->addListener(events::Click, this, &RootScene::onClickHome);
    if (home) home->addListener(events::TouchBegin, this, &RootScene::onPressHome);
    if (auto* option = childByName("option")) option->addListener(events::Click, this, &RootScene::onClickOption);
    if (auto* promo = childByName("menuPubPHP")) promo->setY(promoParkedY);
}

void RootScene::onClickHome(TouchEvent&) {
    gotoAndStop("mainMenu");
    soundLumoV06::playonglets();
}

// The menu is drawn ahead between the press and the release.
void RootScene::onPressHome(TouchEvent&) { expectLabel("mainMenu"); }

void RootScene::onClickOption(TouchEvent&) {
    RefsX::optionBtn = true;
    soundLumoV06::stop(soundLumoV06::stopintro);
    soundLumoV06::playonglets();
    urlOption();
    gotoAndStop("option");
}

void RootScene::urlOption() {
    // Showing the panel is a move from y -657 to 255, not a new instance; enterMainMenu or the
    // panel's own closing moves it back.
    if (auto* panel = childByName("optionClip")) panel->setY(optionShownY);
}

// F is deduced from both handlers, so they must have the same signature. The event is a parameter
// because story 1 binds taps and the other stories clicks.
template <class F>
void RootScene::bindPageButtons(std::string_view event, F next, F previous) {
    if (auto* button = childByName("nextBtn")) button->addListener(event, this, next);
    if (auto* button = childByName("prevBtn")) button->addListener(event, this, previous);
}

// As in the four stories below, the counter restarts at 1 on entry, so a story left halfway does
// not resume its old count.
void RootScene::enterHistoire001() {
    i = 1;
    bindPageButtons(events::TouchTap, &RootScene::onTouchTapNextBtn, &RootScene::onTouchTapprevBtn);
}
void RootScene::enterHistoire002() {
    i02 = 1;
    bindPageButtons(events::Click, &RootScene::onTouchTapNextBtn02, &RootScene::onTouchTapprevBtn02);
}
void RootScene::enterHistoire003() {
    i03 = 1;
    bindPageButtons(events::Click, &RootScene::onTouchTapNextBtn03, &RootScene::onTouchTapprevBtn03);
}
void RootScene::enterHistoire004() {
    i04 = 1;
    bindPageButtons(events::Click, &RootScene::onTouchTapNextBtn04, &RootScene::onTouchTapprevBtn04);
}
void RootScene::enterHistoire005() {
    i05 = 1;
    bindPageButtons(events::Click, &RootScene::onTouchTapNextBtn05, &RootScene::onTouchTapprevBtn05);
}

// The last argument of nextPage is the story's page count, here 8; it has to follow the story clip
// when pages are added or removed.
void RootScene::onTouchTapNextBtn(TouchEvent&) { nextPage("histoire001Clip", i, 8); }
void RootScene::onTouchTapprevBtn(TouchEvent&) { previousPage("histoire001Clip", i); }
void RootScene::onTouchTapNextBtn02(TouchEvent&) { nextPage("histoire002Clip", i02, 6); }
void RootScene::onTouchTapprevBtn02(TouchEvent&) { previousPage("histoire002Clip", i02); }
void RootScene::onTouchTapNextBtn03(TouchEvent&) { nextPage("histoire003Clip", i03, 6); }
void RootScene::onTouchTapprevBtn03(TouchEvent&) { previousPage("histoire003Clip", i03); }
void RootScene::onTouchTapNextBtn04(TouchEvent&) { nextPage("histoire004Clip", i04, 7); }
void RootScene::onTouchTapprevBtn04(TouchEvent&) { previousPage("histoire004Clip", i04); }
void RootScene::onTouchTapNextBtn05(TouchEvent&) { nextPage("histoire005Clip", i05, 6); }
void RootScene::onTouchTapprevBtn05(TouchEvent&) { previousPage("histoire005Clip", i05); }

// The counter is kept beside the clip's frame, not read from it. In story 1, Next on page 7 gives
// 8 and stays; on page 8 it gives 9, which is above 8, and the menu opens.
void RootScene::nextPage(const char* storyClip, int& counter, int pages) {
    soundLumoV06::playonglets();
    if (auto* story = child<engine::Clip>(storyClip)) story->nextFrame();
    counter += 1;
    if (counter > pages) gotoAndStop("mainMenu");
}

// From page 2 the counter falls to 1 and the story stays; from page 1 it falls to 0 and the menu
// opens.
void RootScene::previousPage(const char* storyClip, int& counter) {
    soundLumoV06::playonglets();
    if (auto* story = child<engine::Clip>(storyClip)) story->prevFrame();
    counter -= 1;
    if (counter < 1) gotoAndStop("mainMenu");
    // Back from the last page, Next no longer leads home.
    else expectFrames({});
}

void RootScene::handleDeactivate() { stopAllSounds(*player()); }

void RootScene::handleKeys(engine::KeyEvent& event) {
    if (event.key() != engine::KeyEvent::Key::Back) return;
    // quitClick is set at the press, not when the question appears, so a second Back leaves the
    // book even while the scene is loading.
    if (quitClick) {
        player()->exit();
        return;
    }
    // Must come before playquit, or it would cut the quit sound too.
    stopAllSounds(*player());
    soundLumoV06::playquit();
    // The completion comes back through the runtime's queue, after this
    // handler; a page or root scene gone by then is not called.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    player()->platform().scenes->load(quitResource, [self](std::shared_ptr<const engine::Library> scene, std::string) {
        // lock() gives null once the root is gone, and the cast keeps it null. A null scene is
        // dropped as well, so no question is built from it.
        auto root = std::static_pointer_cast<RootScene>(self.lock());
        if (root && scene) root->onquitLoader(std::move(scene));
    });
    event.preventDefault();
    quitClick = true;
}

void RootScene::onquitLoader(std::shared_ptr<const engine::Library> scene) {
    auto symbols = std::make_shared<engine::SymbolContext>(scene, Book::classes(), player());
    quitClip = symbols->instantiate(scene->rootSymbol());
    if (!quitClip) return;
    player()->stage().addChild(quitClip);
    // Runs the cues waiting in the new clips now, so their first-frame set-up is done before the
    // buttons are looked up.
    player()->drainCues();
    // static_cast checks nothing at run time, so isContainer() has to be asked first.
    auto* question = quitClip->isContainer() ? static_cast<engine::Container*>(quitClip.get())->child<engine::Container>("quit") : nullptr;
    if (!question) return;
    if (auto* yes = question->childByName("ACToui")) yes->addListener(events::TouchBegin, this, &RootScene::onTouchOui);
    if (auto* no = question->childByName("ACTnon")) no->addListener(events::TouchBegin, this, &RootScene::onTouchNon);
}

void RootScene::onTouchOui(TouchEvent&) { player()->exit(); }

void RootScene::onTouchNon(TouchEvent& event) {
    // The question goes at the press; the rest of the gesture is still its
    // own, not the screen's below.
    if (quitClip) player()->input().claim(event.touchPointId(), *quitClip);
    if (quitClip && quitClip->parent()) quitClip->parent()->removeChild(quitClip.get());
    stopAllSounds(*player());
    // Released last, since the claim and the removal above still use the clip through this
    // pointer. With quitClick cleared, the next Back asks again instead of leaving.
    quitClip.reset();
    quitClick = false;
}

}  // namespace book
