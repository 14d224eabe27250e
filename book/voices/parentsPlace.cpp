/*
 * Lets a grown-up page through the stories and record, play or delete a reading for each page.
 * showPage() puts up a still picture of the page and leaves its class name in pageClass_, from
 * which the recording's key is made. A take runs from onTapRecord() through enterFrameRecording()
 * to finishTake(), which alone ends it and keeps or drops the samples. Handlers that move to
 * another page drop a running take first, while those that play or delete do nothing during one.
 */
#include "book/voices/parentsPlace.hpp"

#include "book/Book.hpp"
#include "book/services/Languages.hpp"
#include "book/stories/StoryPage.hpp"
#include "book/voices/Readings.hpp"
#include "engine/display/TextField.hpp"
#include "engine/services/Platform.hpp"
#include "engine/timeline/Player.hpp"
#include "engine/services/Voices.hpp"
#include "engine/timeline/SymbolContext.hpp"
#include "engine/timeline/SymbolDef.hpp"

namespace book {

namespace events = engine::events;
using engine::TouchEvent;

namespace {

constexpr double chosenTabScale = 1.18;
// While a take runs, the record button's dot blinks: half a second on, half off.
constexpr int blinkFrames = 15;
constexpr double dimmedDot = 0.3;

// Pages shown as pictures: only the text layers keep their class, so they
// show the reader's language; no actor answers and no page wires its puzzle.
const engine::ClassRegistry& stillClasses() {
    // Built on the first call and shared by the pictures made after it.
    static const engine::ClassRegistry registry = [] {
        engine::ClassRegistry r;
        r.add<Languages>("Languages");
        return r;
    }();
    return registry;
}

// Reaches clips at any depth: a child that is no clip itself is still searched if it is a
// container.
void stopAll(engine::DisplayObject& o) {
    if (auto* clip = dynamic_cast<engine::Clip*>(&o)) clip->stop();
    if (o.isContainer())
        for (const auto& c : static_cast<engine::Container&>(o).children()) stopAll(*c);
}

// The page on a story clip's frame: its clip of a class.
engine::Clip* pageOn(engine::Clip& story) {
    // A page's clip is known by its symbol having a class name. The first such child is taken, and
    // null means that the frame holds none.
    for (const auto& c : story.children())
        if (auto* clip = dynamic_cast<engine::Clip*>(c.get()); clip && clip->symbol() && !clip->symbol()->className.empty())
            return clip;
    return nullptr;
}

}  // namespace

parentsPlace::parentsPlace() {
    fields().expose("histoire", &histoire);
    fields().expose("page", &page);
    fields().expose("enregistrement", &enregistrement);
    fields().expose("message", &message);
}

void parentsPlace::onCreated() {
    setCue(1, [this] { setUp(); });
}

void parentsPlace::setUp() {
    stop();
    // A button that the clip doesn't have is passed over, and the others are still wired.
    auto bind = [this](const char* button, void (parentsPlace::*handler)(TouchEvent&)) {
        if (auto* target = childByName(button)) target->addListener(events::Click, this, handler);
    };
    bind("story1", &parentsPlace::onTapStory1);
    bind("story2", &parentsPlace::onTapStory2);
    bind("story3", &parentsPlace::onTapStory3);
    bind("story4", &parentsPlace::onTapStory4);
    bind("story5", &parentsPlace::onTapStory5);
    bind("prevPage", &parentsPlace::onTapPrevPage);
    bind("nextPage", &parentsPlace::onTapNextPage);
    bind("recordBtn", &parentsPlace::onTapRecord);
    bind("stopBtn", &parentsPlace::onTapStop);
    bind("listenBtn", &parentsPlace::onTapListen);
    bind("deleteBtn", &parentsPlace::onTapDelete);
    bind("deleteAllBtn", &parentsPlace::onTapDeleteAll);
    bind("closeBtn", &parentsPlace::onTapClose);
    player()->application().addListener(events::Deactivate, this, &parentsPlace::onDeactivate);
    player()->application().addListener(events::KeyDown, this, &parentsPlace::onKeyDown);
    // The picture of the page is only a picture.
    if (auto* view = childByName("pageView")) view->setTouchEnabled(false);
    say("voix_choisir");
    showPage();
}

void parentsPlace::showPage() {
    auto* view = child<engine::Container>("pageView");
    // histoire counts from 1, the table from 0.
    const auto& story = Readings::stories[size_t(histoire - 1)];
    for (int n = 1; n <= 5; ++n)
        if (auto* tab = childByName("story" + std::to_string(n))) tab->setScale(n == histoire ? chosenTabScale : 1.0);
    if (auto* number = child<engine::TextField>("pageNumber"))
        number->setText(std::to_string(page) + " / " + std::to_string(story.pages));
    // Showing a page withdraws a pending question about deleting everything. The test leaves any
    // other message standing.
    if (confirmDeleteAll_) say("voix_choisir");
    if (view)
        while (view->numChildren() > 1) view->removeChild(view->children().back().get());
    // This call also sets pageClass_, so it has to come before the mark is looked up below.
    auto still = pictureOfPage(story.symbol);
    if (view && still) view->addChild(still);
    if (auto* mark = childByName("mark")) mark->setVisible(Readings::has(pageClass_));
}

std::shared_ptr<engine::Clip> parentsPlace::pictureOfPage(const char* storySymbol) {
    // Cleared first, so that when no page is found no old name is left behind and onTapRecord()
    // refuses to start a take.
    pageClass_.clear();
    auto still = std::make_shared<engine::SymbolContext>(context()->sharedLibrary(), stillClasses(), player());
    auto storyClip = std::dynamic_pointer_cast<engine::Clip>(still->instantiate(storySymbol));
    if (!storyClip) return nullptr;
    storyClip->gotoAndStop(page);
    if (auto* shown = pageOn(*storyClip)) {
        // The name comes from the symbol, because the still picture isn't built with the page's
        // own class. An instance of that class is created below just to ask for its text states.
        pageClass_ = shown->symbol()->className;
        // The text the child sees first on the page.
        if (auto made = std::dynamic_pointer_cast<StoryPage>(Book::classes().create(pageClass_)))
            Languages::moveLayers(*shown, made->textStates().front());
    }
    stopAll(*storyClip);
    return storyClip;
}

void parentsPlace::say(const char* state) {
    // Whatever else was said or done, a second touch is needed to delete everything.
    confirmDeleteAll_ = false;
    message = state;
    if (auto* line = child<engine::Container>("messages")) Languages::moveLayers(*line, state);
}

void parentsPlace::onTapStory(int story) {
    // A take belongs to the page on show, so it is dropped before histoire, page and pageClass_
    // change.
    finishTake(false);
    Readings::stop();
    histoire = story;
    page = 1;
    showPage();
}
void parentsPlace::onTapStory1(TouchEvent&) { onTapStory(1); }
void parentsPlace::onTapStory2(TouchEvent&) { onTapStory(2); }
void parentsPlace::onTapStory3(TouchEvent&) { onTapStory(3); }
void parentsPlace::onTapStory4(TouchEvent&) { onTapStory(4); }
void parentsPlace::onTapStory5(TouchEvent&) { onTapStory(5); }

void parentsPlace::onTapPrevPage(TouchEvent&) {
    // On the first page the tap is ignored altogether, so a running take goes on.
    if (page <= 1) return;
    finishTake(false);
    Readings::stop();
    --page;
    showPage();
}

void parentsPlace::onTapNextPage(TouchEvent&) {
    if (page >= Readings::stories[size_t(histoire - 1)].pages) return;
    finishTake(false);
    Readings::stop();
    ++page;
    showPage();
}

void parentsPlace::onTapRecord(TouchEvent&) {
    if (enregistrement || pageClass_.empty()) return;
    // A reading still playing would sound into the new take.
    Readings::stop();
    auto& microphone = *player()->platform().microphone;
    std::string error;
    if (!microphone.start(error)) {
        player()->log("no take: " + error);
        say("voix_sansMicro");
        return;
    }
    // Made once the microphone has started, with the rate it reports, and before the frame
    // listener is added, because enterFrameRecording() uses take_ without a test.
    take_.emplace(microphone.sampleRate());
    framesRecorded_ = 0;
    enregistrement = true;
    say("voix_enregistrement");
    addListener(events::EnterFrame, this, &parentsPlace::enterFrameRecording);
}

void parentsPlace::enterFrameRecording() {
    auto& microphone = *player()->platform().microphone;
    if (microphone.lost()) {
        player()->log("the microphone went away in the middle of a take");
        finishTake(false);
        // finishTake(false) shows no message of its own, so the reason has to be given here, after
        // it.
        say("voix_microPerdu");
        return;
    }
    take_->add(microphone.collect());
    ++framesRecorded_;
    // With blinkFrames at 15, frames 1 to 14 divide to 0 and show the dot in full, 15 to 29 give 1
    // and dim it, and 30 to 44 show it in full again.
    if (auto* dot = recordDot()) dot->setAlpha((framesRecorded_ / blinkFrames) % 2 ? dimmedDot : 1.0);
    // A take that reaches its longest is kept, just as if stop had been tapped.
    if (take_->full()) finishTake(true);
}

engine::DisplayObject* parentsPlace::recordDot() {
    auto* button = child<engine::Container>("recordBtn");
    return button ? button->childByName("icon") : nullptr;
}

// Does nothing when no take runs, so handlers can call it without asking first. With keep false
// the samples are dropped without a message; with keep true the outcome is told through say().
void parentsPlace::finishTake(bool keep) {
    if (!enregistrement) return;
    auto& microphone = *player()->platform().microphone;
    // Fetches what has come in since the last frame before the microphone stops, so that the end
    // of the reading is in the take.
    take_->add(microphone.collect());
    microphone.stop();
    enregistrement = false;
    removeListener(events::EnterFrame, this, &parentsPlace::enterFrameRecording);
    if (auto* dot = recordDot()) dot->setAlpha(1.0);
    auto samples = take_->trimmed();
    const int rate = take_->sampleRate();
    // From here on the take is over on each path below, so a silent or failed one leaves the place
    // ready for another. The samples and the rate were copied out for that reason.
    take_.reset();
    if (!keep) return;
    if (samples.empty()) {
        say("voix_silence");
        return;
    }
    const auto key = Readings::keyOf(pageClass_);
    std::string error;
    if (!player()->platform().recordings->keep(key, samples, rate, error)) {
        player()->log("the take was not kept: " + error);
        say("voix_pasGarde");
        return;
    }
    Readings::changed(key);
    say("voix_garde");
    if (auto* mark = childByName("mark")) mark->setVisible(true);
}

// The book listens only while it is in front.
void parentsPlace::onDeactivate() {
    if (!enregistrement) return;
    finishTake(false);
    say("voix_microPerdu");
}

// Back raises the quit question over the place: the take ends there, so
// that neither the question's sound nor what is said over it is taken.
void parentsPlace::onKeyDown(engine::KeyEvent& event) {
    if (!enregistrement || event.key() != engine::KeyEvent::Key::Back) return;
    finishTake(false);
    say("voix_choisir");
}

void parentsPlace::onTapStop(TouchEvent&) {
    // The same button ends and keeps a running take, or silences a reading when none runs.
    if (enregistrement) finishTake(true);
    else Readings::stop();
}

void parentsPlace::onTapListen(TouchEvent&) {
    if (enregistrement) return;
    if (confirmDeleteAll_) say("voix_choisir");
    Readings::read(pageClass_);
}

void parentsPlace::onTapDelete(TouchEvent&) {
    if (enregistrement) return;
    Readings::stop();
    const auto key = Readings::keyOf(pageClass_);
    // When remove() answers false, the message and the mark stay as they were.
    if (!player()->platform().recordings->remove(key)) return;
    Readings::changed(key);
    say("voix_efface");
    if (auto* mark = childByName("mark")) mark->setVisible(false);
}

void parentsPlace::onTapDeleteAll(TouchEvent&) {
    if (enregistrement) return;
    Readings::stop();
    if (!confirmDeleteAll_) {
        say("voix_confirmer");
        // Set after say(), which clears it. The other way round, a second tap would only ask
        // again.
        confirmDeleteAll_ = true;
        return;
    }
    auto& shelf = *player()->platform().recordings;
    // The keys are copied before the shelf is emptied, because each one is still needed afterwards
    // to make the sound service forget its recording.
    const auto keys = shelf.keys();
    shelf.removeAll();
    for (const auto& key : keys) Readings::changed(key);
    say("voix_toutEfface");
    if (auto* mark = childByName("mark")) mark->setVisible(false);
}

void parentsPlace::onTapClose(TouchEvent&) {
    finishTake(false);
    Readings::stop();
    // The parent may hold the last reference to this clip, so one is kept here until the handler
    // ends.
    auto keep = self();
    if (parent()) parent()->removeChild(this);
}

}  // namespace book
