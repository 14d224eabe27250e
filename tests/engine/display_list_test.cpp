/*
 * Exercises the child list of a Container: the stacking order, the link from child to parent, and
 * the additions that are refused. The first test is a table: for each case it builds a new parent
 * holding a, b, c and d, applies one change, then compares the joined child names with the
 * expected string. The other two tests cover a child that changes parents and attempts to build a
 * cycle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/display/Stage.hpp"

using namespace engine;

namespace {

std::shared_ptr<Container> named(const std::string& name) {
    auto c = make<Container>();
    c->setName(name);
    return c;
}

// Joins the names in index order, so the first letter is the child at the back, index 0.
// One-letter names keep the result unambiguous.
std::string order(const Container& c) {
    std::string out;
    for (const auto& child : c.children()) out += child->name();
    return out;
}

}  // namespace

TEST(DisplayList, StackingOrderOperations) {
    struct Case {
        const char* what;
        std::function<void(Container& parent, DisplayObject* a, DisplayObject* b, DisplayObject* c,
                           DisplayObject* d)>
            change;
        const char* order;
    };
    const Case cases[] = {
        {"bring to front", [](Container& p, auto a, auto, auto, auto) { p.bringToFront(a); }, "bcda"},
        {"move to the back", [](Container& p, auto, auto, auto, auto d) { p.setChildIndex(d, 0); }, "dabc"},
        {"an index past the top is the top", [](Container& p, auto a, auto, auto, auto) { p.setChildIndex(a, 20); },
         "bcda"},
        {"a negative index is the back", [](Container& p, auto, auto, auto c, auto) { p.setChildIndex(c, -5); },
         "cabd"},
        {"adding a child again moves it", [](Container& p, auto, auto b, auto, auto) {
             // The index is the place in the finished list: with b taken out first, acd plus b at
             // 3 gives acdb. Inserting before the old index 3 would give acbd.
             p.addChildAt(b->self(), 3);
         },
         "acdb"},
        {"adding past the top appends", [](Container& p, auto, auto, auto, auto) { p.addChildAt(named("e"), 99); },
         "abcde"},
        {"adding below the back prepends", [](Container& p, auto, auto, auto, auto) { p.addChildAt(named("e"), -1); },
         "eabcd"},
        {"removing", [](Container& p, auto, auto b, auto, auto) { EXPECT_NE(p.removeChild(b), nullptr); }, "acd"},
        {"a stranger is not moved or removed", [](Container& p, auto, auto, auto, auto) {
             auto stranger = named("x");
             // Moving an object that is not a child must not insert it, and the lookup below
             // reports it as -1.
             p.setChildIndex(stranger.get(), 0);
             EXPECT_EQ(p.removeChild(stranger.get()), nullptr);
             EXPECT_EQ(p.childIndex(stranger.get()), -1);
         },
         "abcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto parent = named("p");
        for (const char* n : {"a", "b", "c", "d"}) parent->addChild(named(n));
        c.change(*parent, parent->childByName("a"), parent->childByName("b"), parent->childByName("c"),
                 parent->childByName("d"));
        EXPECT_EQ(order(*parent), c.order);
        // Index lookup, access by index and the parent link must still agree after each change,
        // also for a newly added e.
        for (int i = 0; i < parent->numChildren(); ++i) {
            EXPECT_EQ(parent->childIndex(parent->childAt(i)), i);
            EXPECT_EQ(parent->childAt(i)->parent(), parent.get());
        }
    }
}

TEST(DisplayList, AChildTakenByAnotherParentLeavesTheFirst) {
    auto first = named("first"), second = named("second"), kid = named("kid");
    first->addChild(kid);
    // There is no removeChild before this: the add itself has to detach the child from its old
    // parent.
    second->addChild(kid);
    EXPECT_EQ(first->numChildren(), 0);
    EXPECT_EQ(kid->parent(), second.get());
    EXPECT_EQ(second->childByName("kid"), kid.get());
    EXPECT_EQ(first->childByName("kid"), nullptr);
}

TEST(DisplayList, AnObjectCannotHoldItselfOrAnyOfItsAncestors) {
    Stage stage(100, 100);
    auto top = named("top"), middle = named("middle"), bottom = named("bottom");
    stage.addChild(top);
    top->addChild(middle);
    middle->addChild(bottom);
    // A refused add returns null and must leave the tree as it was. Detaching the child before
    // checking for a cycle would take top off the stage, which the parent checks below would show.
    EXPECT_EQ(bottom->addChild(top), nullptr);
    EXPECT_EQ(bottom->addChild(middle), nullptr);
    EXPECT_EQ(bottom->addChild(bottom), nullptr);
    EXPECT_EQ(top->parent(), &stage);
    EXPECT_EQ(middle->parent(), top.get());
    EXPECT_EQ(bottom->numChildren(), 0);
    EXPECT_EQ(bottom->stage(), &stage);
}
