#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Container.hpp"
#include "engine/events/EventDispatcher.hpp"

using namespace engine;

namespace {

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
        d.addListener("ping", Handler::keyed(&owner, "added", [&](Event&) { log.push_back("added"); }));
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
    a.reset();
    Event e("ping");
    d.dispatch(e);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(d.hasListener("ping"));
}
