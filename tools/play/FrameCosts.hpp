#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace play {

class Session;

// What frames cost, counted as a window counts them: each frame is the
// processor time of its thread for the work since the previous frame (input
// handled, a screen changed), the update, a full render at the target's
// size, the present (the frame copied out, as into a window's pixels) and
// the draw-ahead given the time until the next frame.
//
// Two kinds, each run on its own so that neither disturbs the other. Every
// frame: each frame a session shows is costed, from the first frame of each
// screen on, drags and held fingers included, and each change of screen
// reports its worst frame. Steady: where the book stands (a picture of the
// tour, a screenshot, a finger held) it plays on for a run of frames in a
// forked copy of the process, and the tour or scenario that asked goes on
// as if nothing had been measured; the run ends early when the book moves
// on to another screen by itself.
class FrameCosts {
public:
    static constexpr int kFrames = 120;
    // The frames of a screen, from its first, that count as its change.
    static constexpr int kChangeFrames = 10;

    enum class Kind { Steady, EveryFrame };

    // Frames are drawn at `width` x `height` pixels; 0 draws them at the
    // stage's size.
    explicit FrameCosts(Kind kind = Kind::Steady, int width = 0, int height = 0);
    ~FrameCosts();
    FrameCosts(const FrameCosts&) = delete;
    FrameCosts& operator=(const FrameCosts&) = delete;

    struct Screen {
        std::string name;
        double medianMs = 0;
        double worstMs = 0;
        int frames = 0;  // measured; fewer than kFrames when the screen ended
        double paintedShare = 0;  // the median share of the target painted again
    };
    // One stay on a screen of a watched session, from its first frame.
    struct Visit {
        std::string from, to;
        double worstChangeMs = 0;  // the worst of its first kChangeFrames
        double medianMs = 0;
        double worstMs = 0;
        int frames = 0;
    };

    Kind kind() const { return kind_; }
    // The size pictures of the book are best taken at while measuring, so
    // that they draw what the frames draw (0: the stage's).
    int width() const { return width_; }
    int height() const { return height_; }

    // Every frame: costs every frame `session` shows from now on; `screen`
    // names the screen shown, to see when it changes.
    void watch(Session& session, std::function<std::string()> screen);
    // Steady: measures the screen the runtime shows now under `name` (made unique
    // with a number when it is already taken); `screen` names the screen
    // shown, to see when it changes. False when no copy could be forked or
    // it did not report back; true without measuring for every frame.
    bool measure(Session& session, const std::string& name, const std::function<std::string()>& screen);

    const std::vector<Screen>& screens() const { return screens_; }
    // The stays of watched sessions so far, the current one included.
    std::vector<Visit> visits() const;
    // One line per measured screen (name, median ms, worst ms), or per stay
    // of a watched session ("from>to", worst of its change, median, worst ms).
    void write(std::ostream& out) const;
    bool write(const std::filesystem::path& file) const;

private:
    class Target;
    // One frame after its update: render, present and draw-ahead, timed.
    double frame(Session& session, double workMs);
    static Visit summary(const std::string& from, const std::string& to, const std::vector<double>& ms);
    void closeVisit();

    Kind kind_;
    int width_, height_;
    std::unique_ptr<Target> target_;
    double painted_ = 0;  // the share of the target the last frame painted
    std::vector<Screen> screens_;
    std::vector<Visit> visits_;
    // The stay on a screen going on now.
    std::string shown_;
    std::string cameFrom_;
    std::vector<double> shownMs_;
};

}  // namespace play
