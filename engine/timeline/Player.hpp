#pragma once

#include <memory>
#include <string>

namespace engine {

class Clip;
class EventDispatcher;
class InputRouter;
class Scheduler;
class Stage;
class TweenList;
struct Platform;

// What plays the clips of a symbol context: its clock, tweens, touches and
// device services. A clip reaches it through its context; the runtime is one.
//
//     void Page::onTap(TouchEvent&) {
//         player()->platform().sound->play(knock);
//         Tween::start(player()->tweens(), *this, Tween::Property::Alpha, 1, 0, 10, ease::linear);
//     }
class Player {
public:
    virtual ~Player() = default;

    virtual Scheduler& scheduler() = 0;
    virtual TweenList& tweens() = 0;
    virtual InputRouter& input() = 0;
    virtual Platform& platform() = 0;
    virtual Stage& stage() = 0;
    // Application-level events: "deactivate", "activate", "keyDown".
    virtual EventDispatcher& application() = 0;
    // Ends the application after the current event.
    virtual void exit() = 0;
    virtual long framesShown() const = 0;
    // Runs the clip's cue of `frame` once what is running now has finished.
    virtual void queueCue(std::shared_ptr<Clip> clip, int frame) = 0;
    // Runs the queued cues now, as after an event.
    virtual void drainCues() = 0;
    virtual void log(const std::string& line) = 0;
};

}  // namespace engine
