#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/events/Event.hpp"

namespace engine {

// A callable with an identity, so that registering the same handler twice is
// one registration and removing it needs no token. A member handler is
// identified by its object and member function; a keyed handler by its owner
// and a key. When the owner is managed by a shared_ptr the handler holds it
// weakly: a handler whose owner is gone is skipped, so listening never keeps
// a page alive. Timers and sound channels pin the owners of their handlers
// while they run (see Timer, SoundChannel).
class Handler {
public:
    template <class T, class E>
    static Handler member(T* object, void (T::*fn)(E&)) {
        Handler h(object, identityOf(fn));
        h.track(object);
        h.call_ = [object, fn](Event& e) {
            if (auto* typed = dynamic_cast<E*>(&e)) (object->*fn)(*typed);
        };
        return h;
    }

    template <class T>
    static Handler member(T* object, void (T::*fn)()) {
        Handler h(object, identityOf(fn));
        h.track(object);
        h.call_ = [object, fn](Event&) { (object->*fn)(); };
        return h;
    }

    static Handler keyed(const void* owner, std::string key, std::function<void(Event&)> fn) {
        Handler h(owner, std::move(key));
        h.call_ = std::move(fn);
        return h;
    }

    bool sameAs(const Handler& o) const { return owner_ == o.owner_ && key_ == o.key_; }
    bool expired() const { return tracked_ && life_.expired(); }
    std::shared_ptr<const void> lockOwner() const { return life_.lock(); }

    void operator()(Event& e) const {
        auto keep = life_.lock();
        if (tracked_ && !keep) return;
        call_(e);
    }

private:
    Handler(const void* owner, std::string key) : owner_(owner), key_(std::move(key)) {}

    template <class F>
    static std::string identityOf(F fn) {
        std::string bytes(sizeof(F), '\0');
        std::memcpy(bytes.data(), &fn, sizeof(F));
        return std::string(typeid(F).name()) + ':' + bytes;
    }

    template <class T>
    void track(T* object) {
        if constexpr (requires { object->weak_from_this(); }) {
            auto weak = object->weak_from_this();
            if (!weak.expired()) {
                life_ = std::weak_ptr<const void>(weak.lock());
                tracked_ = true;
            }
        }
    }

    const void* owner_;
    std::string key_;
    std::weak_ptr<const void> life_;
    bool tracked_ = false;
    std::function<void(Event&)> call_;
};

}  // namespace engine
