/*
 * Moves a stage through time: a call to advanceTo runs posted tasks, timers and frames in the
 * order they fall due until the clock reaches the given time. A frame advances the clips, then the
 * tweens, then tells the EnterFrame listeners. Cues queued by any of this wait in one queue, which
 * is emptied after each step that may have run handlers, touch and key input included. Of the
 * state here only the posted tasks are kept under a mutex.
 */
#include "engine/runtime/Runtime.hpp"

#include <algorithm>

#include "engine/core/Printable.hpp"
#include "engine/display/TextField.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/services/Network.hpp"
#include "engine/time/Timer.hpp"

namespace engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime* Runtime::current() { return g_current; }

// Runtimes nest: each remembers the one that was current and its destructor puts that one back, so
// they must be destroyed in reverse order of creation.
Runtime::Runtime(RuntimeConfig config, Platform platform)
    : config_(config), platform_(std::move(platform)),
      stage_(std::make_shared<Stage>(config.stageWidth, config.stageHeight)), input_(*stage_),
      previous_(g_current) {
    g_current = this;
    if (platform_.browser) platform_.browser->setLog(platform_.log);
    TextField::reportFontsTo(platform_.log);
}

Runtime::~Runtime() {
    scheduler_.stopAll();
    stage_->removeAllChildren();
    g_current = previous_;
    TextField::reportFontsTo(previous_ ? previous_->platform_.log : nullptr);
}

// Worked out from the frame count, not by adding a rounded interval, so rounding never builds up:
// at 30 frames a second the frames fall at 33333, 66666 and 100000.
std::int64_t Runtime::nextFrameMicros() const {
    return (static_cast<std::int64_t>(framesShown_) + 1) * 1000000 / config_.frameRate;
}

void Runtime::post(std::function<void()> task) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

// A time already past gives a delay of 0. atTasks_ keeps the timer alive until its task has run;
// the handler holds only a raw pointer, as a shared one would make the timer own itself.
void Runtime::runAt(std::int64_t micros, std::function<void()> task) {
    auto timer = Timer::create(std::max<double>(0, double(micros - nowMicros()) / 1000.0), 1);
    Timer* raw = timer.get();
    timer->addListener(events::TimerComplete, Handler::keyed(raw, "runAt", [this, raw, task](Event&) {
        task();
        std::erase_if(atTasks_, [raw](const auto& t) { return t.get() == raw; });
    }));
    atTasks_.push_back(timer);
    timer->start(scheduler_);
}

void Runtime::runPosted() {
    for (;;) {
        std::function<void()> task;
        {
            // The lock is let go before the task runs, so a task may post another, which this same
            // loop then runs.
            std::lock_guard lock(postedMutex_);
            if (posted_.empty()) return;
            task = std::move(posted_.front());
            posted_.pop_front();
        }
        task();
        drainCues();
    }
}

int Runtime::advanceTo(std::int64_t micros) {
    int frames = 0;
    drainCues();
    for (;;) {
        runPosted();
        std::int64_t timer = scheduler_.nextDue();
        std::int64_t frame = nextFrameMicros();
        // A negative due time means no timer. On a tie the timer goes before the frame: with both
        // at 33333 and a target of 40000, the timer fires, the frame steps, and the next frame at
        // 66666 ends the loop.
        if (timer >= 0 && timer <= frame && timer <= micros) {
            scheduler_.fireNext(timer);
            drainCues();
            continue;
        }
        if (frame > micros) break;
        scheduler_.setNow(frame);
        stepFrame();
        ++frames;
    }
    if (micros > scheduler_.now()) scheduler_.setNow(micros);
    runPosted();
    return frames;
}

void Runtime::stepFrame() {
    advanceClips(*stage_);
    drainCues();
    tweens_.step();
    std::vector<std::shared_ptr<DisplayObject>> listeners;
    collectEnterFrame(*stage_, listeners);
    for (auto& o : listeners) {
        // The list was gathered before any handler ran, so an earlier listener may have taken this
        // object off the stage.
        if (!o->stage()) continue;
        Event e(events::EnterFrame);
        o->dispatch(e);
        drainCues();
    }
    ++framesShown_;
}

void Runtime::advanceClips(DisplayObject& o) {
    if (!o.isContainer()) return;
    auto* clip = dynamic_cast<Clip*>(&o);
    // A clip made since the last frame was shown shows its first frame now.
    if (clip && clip->bornOnFrame() != framesShown_) clip->advance();
    // Walks a copy, since advancing a clip can change the child list; the parent check skips
    // children removed meanwhile.
    auto kids = static_cast<Container&>(o).children();
    for (auto& c : kids)
        if (c->parent() == &o) advanceClips(*c);
}

void Runtime::collectEnterFrame(DisplayObject& o, std::vector<std::shared_ptr<DisplayObject>>& out) {
    if (o.hasListener(events::EnterFrame)) out.push_back(o.shared_from_this());
    if (!o.isContainer()) return;
    for (auto& c : static_cast<Container&>(o).children()) collectEnterFrame(*c, out);
}

void Runtime::touchBegin(int id, Point p) {
    input_.touchBegin(id, p);
    drainCues();
}

void Runtime::touchMove(int id, Point p) {
    input_.touchMove(id, p);
    drainCues();
}

void Runtime::touchEnd(int id, Point p) {
    input_.touchEnd(id, p);
    drainCues();
}

void Runtime::touchCancel(int id) {
    input_.touchCancel(id);
    drainCues();
}

bool Runtime::keyDown(KeyEvent::Key key) {
    KeyEvent e(key);
    application_.dispatch(e);
    drainCues();
    bool kept = e.defaultPrevented();
    if (key == KeyEvent::Key::Back && !kept) exit();
    return kept;
}

void Runtime::deactivate() {
    input_.cancelAll();
    Event e(events::Deactivate);
    application_.dispatch(e);
    drainCues();
}

void Runtime::activate() {
    Event e(events::Activate);
    application_.dispatch(e);
    drainCues();
}

void Runtime::exit() {
    if (exitRequested_) return;
    // Set before the device is called, so a call back into exit does nothing.
    exitRequested_ = true;
    if (platform_.device) platform_.device->exit();
}

void Runtime::queueCue(std::shared_ptr<Clip> clip, int frame) { cues_.emplace_back(clip, frame); }

void Runtime::drainCues() {
    // A cue that leads back here returns at once, and the outer loop runs what it queued, so cues
    // run in order and never inside one another.
    if (drainingCues_) return;
    drainingCues_ = true;
    while (!cues_.empty()) {
        auto [weak, frame] = cues_.front();
        cues_.pop_front();
        if (auto clip = weak.lock()) clip->runCue(frame);
    }
    drainingCues_ = false;
}

void Runtime::log(const std::string& line) {
    // Lines often carry outside input (URLs, file names): only printable text
    // reaches the log.
    if (platform_.log) platform_.log->line(printable(line));
}

}  // namespace engine
