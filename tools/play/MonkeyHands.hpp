#pragma once

#include <random>
#include <string>

#include "engine/core/Geometry.hpp"
#include "tools/play/SettledChecks.hpp"

namespace play {

class Session;

// The fingers and the clock of a monkey: every touch and frame goes through
// here, so that the settled checks see what each touch picked up, frames are
// timed for stalls, and the book is checked once it has settled.
class MonkeyHands {
public:
    MonkeyHands(SettledChecks& checks, double stallMs) : checks_(checks), stallMs_(stallMs) {}

    // A new start of the book: nothing is down, nothing was lifted.
    void use(Session& session);

    void down(int id, engine::Point p);
    void move(int id, engine::Point p);
    void up(int id, engine::Point p);
    // The application loses focus and gets it back: every finger down is cancelled.
    void cancelAll(int framesAway);
    void frame();
    void frames(int n);
    // Plays frames until the book has settled (when no finger is down) and
    // checks it, unless it was checked since the last finger lifted.
    void settleAndCheck();
    // Checks the book if it has settled by itself.
    void checkIfSettled();

    // The first thing that went wrong: a stall or a broken invariant.
    const std::string& failure() const { return failure_; }
    bool going() const;
    double worstFrameMs() const { return worstFrameMs_; }

    // Book time a release is given to run its course (shrinking, going home,
    // a looping sound's next turn).
    static constexpr double kSettleMs = 1000;

private:
    void fail(const std::string& what);
    void check();

    SettledChecks& checks_;
    double stallMs_;
    Session* s_ = nullptr;
    double liftedMs_ = 0;
    bool checked_ = true;
    std::string failure_;
    double worstFrameMs_ = 0;
};

}  // namespace play
