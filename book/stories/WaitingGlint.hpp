#pragma once

#include <deque>
#include <string>
#include <vector>

#include "book/stories/PageLookups.hpp"

namespace engine {
class Container;
class DisplayObject;
}  // namespace engine

namespace book {

// A small glint over what a page's puzzle asks to be touched, once the child
// has touched nothing for a while: a sign for a child who is stuck, and
// nothing more. It plays no sound, moves, turns or shows nothing of the
// page's own and takes no touches; a solved page never shows it.
//
//     WaitingGlint glint{page, lookups, {"ACTclef01", "ACTclef02"}};
//     glint.start();           // at show
//     glint.touched(target);   // at any touch on the page
//     glint.tick();            // every frame
//     glint.stop();            // at completion
class WaitingGlint {
public:
    // Ten seconds leave a parent the time to read the page's two lines aloud
    // and the child the time to look before the page points anything out;
    // after that a child of three who has not yet found what to touch is
    // helped before giving up. Then the glint comes again every three seconds.
    static constexpr int framesPerSecond = 30;
    static constexpr int waitFrames = 10 * framesPerSecond;
    static constexpr int againFrames = 3 * framesPerSecond;

    WaitingGlint(engine::Container& page, PageLookups& lookups, const std::vector<std::string>& targets);

    void start();
    // A touch anywhere starts the wait again; what it reached counts as tried.
    void touched(const engine::DisplayObject* reached);
    void tick();
    void stop();

private:
    // The next target to glint on: shown, and not tried yet while some are not.
    const Child* nextTarget();

    engine::Container& page_;
    Child glint_;
    std::deque<Child> targets_;  // a deque, since a Child cannot move
    std::vector<bool> tried_;
    size_t next_ = 0;
    int idleFrames_ = 0;
    bool stopped_ = true;
};

}  // namespace book
