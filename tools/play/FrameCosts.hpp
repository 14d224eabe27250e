#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace play {

// What frames cost where the book stands: from a screen as it is, the book
// plays on for a run of frames with its animations running, each frame an
// update and a full render at the stage's size on this thread, timed in
// this thread's processor time. The run plays in a forked copy of the
// process, so the tour or scenario that asked goes on exactly as if
// nothing had been measured. The run ends early when the book moves on to
// another screen by itself (the logo giving way to the menu): the first
// frame of the next screen is not a frame of this one.
class FrameCosts {
public:
    static constexpr int kFrames = 120;

    struct Screen {
        std::string name;
        double medianMs = 0;
        double worstMs = 0;
        int frames = 0;  // measured; fewer than kFrames when the screen ended
    };

    // Measures the screen the runtime shows now under `name` (made unique
    // with a number when it is already taken); `screen` names the screen
    // shown, to see when it changes. False when no copy could be forked or
    // it did not report back.
    bool measure(engine::Runtime& runtime, const std::string& name, const std::function<std::string()>& screen);

    const std::vector<Screen>& screens() const { return screens_; }
    // One line per screen: name, median ms, worst ms.
    void write(std::ostream& out) const;
    bool write(const std::filesystem::path& file) const;

private:
    std::vector<Screen> screens_;
};

}  // namespace play
