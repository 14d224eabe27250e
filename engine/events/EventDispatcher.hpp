#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/events/Handler.hpp"

namespace engine {

// Holds handlers per event type and runs them in registration order.
//
// Changes during a dispatch: a handler added while an event is being
// dispatched first runs for the next event; a handler removed while an event
// is being dispatched does not run for it if it has not run yet.
class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    // Adding a handler that is already registered for the type does nothing.
    void addListener(std::string_view type, Handler handler);
    // Removing a handler that is not registered does nothing.
    void removeListener(std::string_view type, const Handler& handler);

    template <class T, class F>
    void addListener(std::string_view type, T* object, F fn) {
        addListener(type, Handler::member(object, fn));
    }
    template <class T, class F>
    void removeListener(std::string_view type, T* object, F fn) {
        removeListener(type, Handler::member(object, fn));
    }

    bool hasListener(std::string_view type) const;

    // Runs this object's own handlers; no bubbling (see InputRouter for that).
    // Sets the event's target if it has none and its current target to this.
    void dispatch(Event& event);

    // Owners of every live handler, for whoever must keep them alive while a
    // pending event (a timer, a playing sound) may still reach them.
    std::vector<std::shared_ptr<const void>> handlerOwners() const;

private:
    struct Slot {
        Handler handler;
        bool removed = false;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::unordered_map<std::string, Slots> slots_;
};

}  // namespace engine
