/*
 * Carries one event from its sender to the handlers: the type string selects which handlers run,
 * and the flags tell the sender whether to go on to the next ancestor. EventDispatcher fills in
 * the current target, and the target where none is set, while InputRouter::bubble sets the target
 * first and reads the propagation flags between objects. Subclasses add data such as the touch
 * point.
 */
#pragma once

#include <string>
#include <string_view>

namespace engine {

class EventDispatcher;

// Names of the events the engine itself sends. Content code may send others.
namespace events {
// Handlers are looked up by this text, so sender and listener must spell it alike.
inline constexpr std::string_view TouchBegin = "touchBegin";
inline constexpr std::string_view TouchMove = "touchMove";
inline constexpr std::string_view TouchEnd = "touchEnd";
inline constexpr std::string_view TouchTap = "touchTap";
inline constexpr std::string_view TouchOut = "touchOut";
inline constexpr std::string_view PointerDown = "pointerDown";
inline constexpr std::string_view PointerUp = "pointerUp";
inline constexpr std::string_view PointerMove = "pointerMove";
inline constexpr std::string_view Click = "click";
inline constexpr std::string_view EnterFrame = "enterFrame";
inline constexpr std::string_view TimerTick = "timer";
inline constexpr std::string_view TimerComplete = "timerComplete";
inline constexpr std::string_view SoundComplete = "soundComplete";
inline constexpr std::string_view Complete = "complete";
inline constexpr std::string_view LoadFailed = "loadFailed";
inline constexpr std::string_view KeyDown = "keyDown";
inline constexpr std::string_view Deactivate = "deactivate";
inline constexpr std::string_view Activate = "activate";
}  // namespace events

class Event {
public:
    explicit Event(std::string_view type, bool bubbles = false, bool cancelable = false)
        : type_(type), bubbles_(bubbles), cancelable_(cancelable) {}
    // Makes the class polymorphic, which the dynamic_cast in Handler::member needs to tell event
    // subclasses apart.
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }

    // The object the event was sent to, and the one whose handlers are running now.
    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    // Null when there is no target yet or when it is not a T.
    template <class T> T* targetAs() const { return dynamic_cast<T*>(target_); }

    // Takes effect between objects: the remaining handlers of the current object still run.
    void stopPropagation() { stopped_ = true; }
    bool propagationStopped() const { return stopped_; }

    // Ignored unless the event was built cancelable, so defaultPrevented() stays false for a touch
    // event.
    void preventDefault() { if (cancelable_) prevented_ = true; }
    bool defaultPrevented() const { return prevented_; }

    void setTarget(EventDispatcher* t) { target_ = t; }
    void setCurrentTarget(EventDispatcher* t) { currentTarget_ = t; }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    bool stopped_ = false;
    bool prevented_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
};

}  // namespace engine
