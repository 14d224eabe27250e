#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace engine {
class Clip;
class Container;
}  // namespace engine

namespace book {

// What a page needs of one child beyond its being there.
struct ChildNeeds {
    int frames = 1;                        // frames the page shows by number
    std::vector<std::string> labels = {};  // frame labels the page goes to
    std::string className = {};            // the class it must be made from
};

// Everything a page looks up, as its members declared it: the page finds its
// children through the same declarations the content check reads.
struct PageLookups {
    struct Declared {
        std::string path;  // instance names from the page, "/" between levels
        ChildNeeds needs;
    };
    struct Made {
        std::string className;  // a symbol the page makes by class
        int frames = 1;
    };
    std::vector<Declared> children;
    std::vector<Made> made;
    std::vector<std::string> soundFiles;  // files the page loads itself
};

// A child of a page (or of another declared child), found by instance name.
// Declared as a member of the page, it is also what the content check reads.
//
//     class page05 : public StoryPage {
//         Child door = declare("ACTporte", {.frames = 2});
//         Child handle{door, "poignee"};  // "ACTporte/poignee"
//         void setUpPuzzle() override {
//             door.listen(events::TouchTap, this, &page05::onDoor);
//             handle.hide();
//         }
//         void onDoor(TouchEvent&) { door.gotoAndStop(2); }
//     };
class Child {
public:
    Child(engine::Container& page, PageLookups& lookups, std::string name, ChildNeeds needs = {});
    Child(const Child& parent, std::string name, ChildNeeds needs = {});
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    const std::string& name() const { return name_; }
    // nullptr when the content lacks it.
    engine::DisplayObject* get() const;
    engine::Clip* clip() const;
    std::shared_ptr<engine::DisplayObject> shared() const;

    // These do nothing when the child is missing.
    void show(bool shown = true) const;
    void hide() const { show(false); }
    // For what only decorates (a hint, an animation): it is seen, and a
    // touch on it goes to what lies beneath.
    void takeNoTouches() const;
    // The page's handler hears the child's events of `type`.
    template <class Page, class F>
    void listen(std::string_view type, Page* page, F handler) const {
        if (auto* object = get()) object->addListener(type, page, handler);
    }
    template <class Page, class F>
    void stopListening(std::string_view type, Page* page, F handler) const {
        if (auto* object = get()) object->removeListener(type, page, handler);
    }
    void gotoAndStop(int frame) const;
    void gotoAndPlay(int frame) const;
    void gotoAndPlay(const std::string& label) const;
    // The boxes of both children overlap on the stage; false when either is missing.
    bool overlaps(const Child& other) const;

private:
    engine::Container* scope() const;

    engine::Container* page_ = nullptr;
    const Child* parent_ = nullptr;
    PageLookups* lookups_;
    std::string name_;
    std::string path_;
};

// Children named by a numbered pattern ("ACTclef%02d" for ACTclef01 ...),
// numbered from 1 as their names are.
class ChildSeries {
public:
    ChildSeries(engine::Container& page, PageLookups& lookups, const char* pattern, int count, ChildNeeds needs = {});

    int count() const { return static_cast<int>(children_.size()); }
    const Child& at(int number) const { return children_.at(static_cast<size_t>(number - 1)); }
    auto begin() const { return children_.begin(); }
    auto end() const { return children_.end(); }

private:
    std::deque<Child> children_;  // a deque, since a Child cannot move
};

// A sound file the page loads itself rather than through the bank.
class SoundFile {
public:
    SoundFile(PageLookups& lookups, std::string path);
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// A symbol the page makes at run time by its class.
class SymbolByClass {
public:
    SymbolByClass(const engine::Clip& page, PageLookups& lookups, std::string className, int frames = 1);
    // nullptr when the content has no symbol of that class.
    std::shared_ptr<engine::DisplayObject> make() const;

private:
    const engine::Clip* page_;
    std::string className_;
};

}  // namespace book
