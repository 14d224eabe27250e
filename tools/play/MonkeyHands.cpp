/*
 * Passes touches and frames on to a session while tracking when a finger last lifted and whether
 * the book was checked since the last touch went down or up. Once a failure is recorded or the
 * session has exited, going() turns false and touches, frames and checks do nothing. use() has to
 * supply a session first.
 */
#include "tools/play/MonkeyHands.hpp"

#include <algorithm>

#include "engine/runtime/Runtime.hpp"
#include "tools/play/Session.hpp"

namespace play {

void MonkeyHands::use(Session& session) {
    s_ = &session;
    checks_.newStart();
    liftedMs_ = session.nowMs();
    checked_ = false;
}

bool MonkeyHands::going() const { return s_ && !s_->exited() && failure_.empty(); }

// The first failure stays, so a later one that merely follows from it cannot hide it.
void MonkeyHands::fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
}

void MonkeyHands::down(int id, engine::Point p) {
    if (!going()) return;
    checks_.beforeTouch(*s_, p);
    s_->touchBegin(id, p);
    checks_.afterTouch(*s_);
    checked_ = false;
}

void MonkeyHands::move(int id, engine::Point p) {
    if (going()) s_->touchMove(id, p);
}

void MonkeyHands::up(int id, engine::Point p) {
    if (!going()) return;
    s_->touchEnd(id, p);
    liftedMs_ = s_->nowMs();
    checked_ = false;
}

void MonkeyHands::cancelAll(int framesAway) {
    if (!going()) return;
    s_->deactivate();
    liftedMs_ = s_->nowMs();
    checked_ = false;
    frames(framesAway);
    // Skipped when a frame spent away stalled or the session exited meanwhile.
    if (going()) s_->activate();
}

void MonkeyHands::frame() {
    if (!going()) return;
    s_->stepFrame();
    checks_.watchSounds(*s_);
    double ms = s_->lastFrameWallMs();
    worstFrameMs_ = std::max(worstFrameMs_, ms);
    if (ms > stallMs_) fail("stall: a frame took " + std::to_string(long(ms)) + " ms");
}

void MonkeyHands::frames(int n) {
    for (int i = 0; i < n && going(); ++i) frame();
}

void MonkeyHands::check() {
    checked_ = true;
    if (auto broken = checks_.check(*s_); !broken.empty()) fail(broken);
}

// Plays no frames itself: it relies on the caller's frames to bring book time 1000 ms past the
// last lift.
void MonkeyHands::checkIfSettled() {
    if (!going() || checked_ || s_->runtime().input().activeTouches() > 0) return;
    if (s_->nowMs() - liftedMs_ >= kSettleMs) check();
}

void MonkeyHands::settleAndCheck() {
    if (!going() || checked_ || s_->runtime().input().activeTouches() > 0) return;
    while (going() && s_->nowMs() - liftedMs_ < kSettleMs) frame();
    if (going()) check();
}

}  // namespace play
