/*
 * Pins down how an EventDispatcher registers, orders, runs and drops handlers. Each test adds
 * handlers to a dispatcher, sends one or more events through dispatch, and compares a shared log
 * of strings with the expected run order. The recurring rule is identity: a handler is known by
 * its owner plus its member function or key, and that decides whether an add is a duplicate and
 * which registration a removal finds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Container.hpp"
#include "engine/events/EventDispatcher.hpp"

using namespace engine;

namespace {

// The log is borrowed, so it has to outlive the listener; the tests declare it first. Instances
// are held by shared_ptr, while the dispatcher is handed only the raw pointer.
struct Listener : std::enable_shared_from_this<Listener> {
    Listener(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    std::vector<std::string>* log;
    std::string name;
    void onEvent(Event&) { log->push_back(name); }
    void onOther(Event&) { log->push_back(name + "-other"); }
};

}  // namespace

TEST(EventDispatch, SameHandlerTwiceIsOneRegistrationAndRunsInOrder) {
    std::vector<std::string> log;
    auto a = std::make_shared<Listener>(&log, "a");
    auto b = std::make_shared<Listener>(&log, "b");
    EventDispatcher d;
    d.addListener("ping", b.get(), &Listener::onEvent);
    d.addListener("ping", a.get(), &Listener::onEvent);
    // Adding the same handler again neither appends it nor moves it: b keeps its place ahead of a.
    // If the second add moved it, the log would start with a.
    d.addListener("ping", b.get(), &Listener::onEvent);
    d.addListener("ping", b.get(), &Listener::onOther);
    Event e("ping");
    d.dispatch(e);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "b-other"}));
}

TEST(EventDispatch, RemovingAnUnregisteredHandlerDoesNothing) {
    std::vector<std::string> log;
    auto a = std::make_shared<Listener>(&log, "a");
    EventDispatcher d;
    // Three removals that match nothing: one before any handler exists, one with the wrong event
    // type, and one with the wrong member of the right object. The registration made in between
    // must survive them all.
    d.removeListener("ping", a.get(), &Listener::onEvent);
    d.addListener("ping", a.get(), &Listener::onEvent);
    d.removeListener("pong", a.get(), &Listener::onEvent);
    d.removeListener("ping", a.get(), &Listener::onOther);
    Event e("ping");
    d.dispatch(e);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
}

TEST(EventDispatch, ChangesDuringDispatchTakeEffectAsDocumented) {
    std::vector<std::string> log;
    EventDispatcher d;
    int owner = 0;
    // The first handler adds a new one and removes the third; the new one
    // first runs for the next event, the removed one not at all.
    d.addListener("ping", Handler::keyed(&owner, "first", [&](Event&) {
        log.push_back("first");
        // This runs again for the second event, but the same owner and key make it a duplicate, so
        // "added" is logged once there.
        d.addListener("ping", Handler::keyed(&owner, "added", [&](Event&) { log.push_back("added"); }));
        // Removal compares owner and key only, so a handler with a null function is enough to name
        // the one to drop.
        d.removeListener("ping", Handler::keyed(&owner, "third", nullptr));
    }));
    d.addListener("ping", Handler::keyed(&owner, "second", [&](Event&) { log.push_back("second"); }));
    d.addListener("ping", Handler::keyed(&owner, "third", [&](Event&) { log.push_back("third"); }));
    Event e1("ping");
    d.dispatch(e1);
    Event e2("ping");
    d.dispatch(e2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second", "first", "second", "added"}));
}

TEST(EventDispatch, HandlerOfADestroyedOwnerIsSkipped) {
    std::vector<std::string> log;
    auto a = std::make_shared<Listener>(&log, "a");
    EventDispatcher d;
    d.addListener("ping", a.get(), &Listener::onEvent);
    // This destroys the listener, as no other shared_ptr holds it. The dispatch must not call
    // through the old pointer, and afterwards the dead registration no longer counts in
    // hasListener.
    a.reset();
    Event e("ping");
    d.dispatch(e);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(d.hasListener("ping"));
}

TEST(EventDispatch, AHandlerIsIdentifiedByItsOwnerAndItsFunctionOrKey) {
    std::vector<std::string> log;
    auto a = std::make_shared<Listener>(&log, "a");
    auto b = std::make_shared<Listener>(&log, "b");
    int owner = 0, other = 0;
    // The inner lambda copies the key because the handler outlives this call. The owner is used
    // for its address alone, so plain ints serve as owners.
    auto keyed = [&](const void* o, std::string key) {
        return Handler::keyed(o, key, [&log, key](Event&) { log.push_back(key); });
    };
    struct Case {
        const char* what;
        Handler first, second;
        size_t runs;
    };
    const Case cases[] = {
        {"same object and member", Handler::member(a.get(), &Listener::onEvent),
         Handler::member(a.get(), &Listener::onEvent), 1},
        {"same member of two objects", Handler::member(a.get(), &Listener::onEvent),
         Handler::member(b.get(), &Listener::onEvent), 2},
        {"two members of one object", Handler::member(a.get(), &Listener::onEvent),
         Handler::member(a.get(), &Listener::onOther), 2},
        {"same owner and key", keyed(&owner, "k"), keyed(&owner, "k"), 1},
        {"same owner, two keys", keyed(&owner, "k"), keyed(&owner, "j"), 2},
        {"same key, two owners", keyed(&owner, "k"), keyed(&other, "k"), 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        EventDispatcher d;
        d.addListener("ping", c.first);
        d.addListener("ping", c.second);
        Event e("ping");
        d.dispatch(e);
        EXPECT_EQ(log.size(), c.runs);
        // Removing the second removes the first too when they are the same handler.
        d.removeListener("ping", c.second);
        // With two distinct handlers, one removal leaves the first registered; with a single
        // shared registration, nothing remains.
        EXPECT_EQ(d.hasListener("ping"), c.runs == 2);
    }
}

TEST(EventDispatch, AHandlerRemovedAndAddedAgainDuringDispatchMovesToTheEnd) {
    std::vector<std::string> log;
    EventDispatcher d;
    int owner = 0;
    auto second = Handler::keyed(&owner, "second", [&](Event&) { log.push_back("second"); });
    bool moved = false;
    d.addListener("ping", Handler::keyed(&owner, "first", [&](Event&) {
        log.push_back("first");
        // Without this guard the second event would move the handler again, and it would miss that
        // event too.
        if (moved) return;
        moved = true;
        // Adding it back counts as a new registration: it skips the event being dispatched and
        // lands behind "third", giving first, third and then first, third, second.
        d.removeListener("ping", second);
        d.addListener("ping", second);
    }));
    d.addListener("ping", second);
    d.addListener("ping", Handler::keyed(&owner, "third", [&](Event&) { log.push_back("third"); }));
    Event e1("ping");
    d.dispatch(e1);
    Event e2("ping");
    d.dispatch(e2);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third", "first", "third", "second"}));
}

TEST(EventDispatch, OnlyHandlersOfTheEventsTypeRun) {
    std::vector<std::string> log;
    auto a = std::make_shared<Listener>(&log, "a");
    EventDispatcher d;
    d.addListener("ping", a.get(), &Listener::onEvent);
    d.addListener("pong", a.get(), &Listener::onOther);
    Event e("pong");
    d.dispatch(e);
    EXPECT_EQ(log, std::vector<std::string>{"a-other"});
    // Target and current target are read after dispatch returns, so they must stay set. With no
    // display tree involved, both are the dispatcher itself.
    EXPECT_EQ(e.target(), &d);
    EXPECT_EQ(e.currentTarget(), &d);
}
