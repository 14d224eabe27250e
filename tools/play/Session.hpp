#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "backends/headless/HeadlessBackend.hpp"
#include "tools/play/GlobalSnapshot.hpp"
#include "tools/play/Mark.hpp"
#include "tools/play/NetworkRecord.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/SessionSetup.hpp"
#include "tour/Subject.hpp"

namespace support {
class LocalHttpServer;
}

namespace play {

class TraceWriter;
class WatchedPhotos;

// One start of a scene on the headless backend, with its local HTTP server,
// its watched services and its trace. Every input and every displayed frame
// goes through here, so every effect is seen as it happens.
class Session : public tour::Subject {
public:
    // Throws StepError for a set-up the scene cannot take (an unknown flag,
    // no such scene) and whatever the scene throws when it cannot start.
    Session(const SessionSetup& setup, TraceWriter* trace);
    ~Session() override;
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    headless::HeadlessBackend& backend() override { return *backend_; }
    engine::Runtime& runtime() { return backend_->runtime(); }
    // The root scene, or nullptr once it has left the stage.
    engine::DisplayObject* root() const override;
    bool exited() const override;
    // The scene's process-wide fields by name.
    engine::FieldTable& globals() const { return *globalTable_; }
    double nowMs() const { return backend_->nowMs(); }

    // One displayed frame. While a request is in flight the virtual clock
    // runs no faster than the real one, so server delays keep their length.
    void stepFrame() override;
    void advanceMs(double ms);
    // Runs book work that comes between frames (a jump to another screen),
    // counted into the next frame's work like the input handled.
    void timed(const std::function<void()>& work) override;
    // Called after each displayed frame with the processor time this thread
    // spent on the book since the previous one: the input handled, the
    // jumps taken and the frame's update.
    void setFrameWatcher(std::function<void(double workMs)> watcher) { frameWatcher_ = std::move(watcher); }
    // Wall time of the last displayed frame.
    double lastFrameWallMs() const { return lastFrameWallMs_; }

    void touchBegin(int id, engine::Point p) override;
    void touchMove(int id, engine::Point p);
    void touchEnd(int id, engine::Point p) override;
    // `p` is only where the trace says the finger was.
    void touchCancel(int id, engine::Point p);
    // Pointer events alone, without touch events, as a mouse would send them.
    void pointer(const std::string& phase, engine::Point p);
    bool key(engine::KeyEvent::Key key) override;
    void deactivate();
    void activate();
    bool lastBackCancelled() const { return backCancelled_; }

    Mark mark() const;
    const NetworkRecord& network() const { return *network_; }
    // A request URL as checks show it: the path and query on the local server.
    std::string requestShown(const std::string& url) const;
    // A recording's file as a scenario names it, "recordings/fr/page01.ogg"; any other as asked.
    std::string soundShown(const std::string& path) const;
    const std::vector<std::string>& photosAdded() const;
    support::LocalHttpServer* server() const { return server_.get(); }

    // Looks at the records and writes what is new to the trace.
    void pollEffects();

private:
    void traceInput(const std::string& what, int id, engine::Point p);

    TraceWriter* trace_;
    std::unique_ptr<support::LocalHttpServer> server_;
    std::shared_ptr<NetworkRecord> network_;
    std::unique_ptr<headless::HeadlessBackend> backend_;
    std::shared_ptr<WatchedPhotos> photos_;
    engine::FieldTable* globalTable_ = nullptr;
    std::optional<GlobalSnapshot> globals_;
    std::shared_ptr<void> scene_;
    std::weak_ptr<engine::DisplayObject> root_;
    bool backCancelled_ = false;
    double lastFrameWallMs_ = 0;
    std::function<void(double)> frameWatcher_;
    double workMs_ = 0;  // since the last displayed frame
    bool pacing_ = false;
    std::chrono::steady_clock::time_point paceWall_;
    std::int64_t paceMicros_ = 0;
    std::weak_ptr<engine::DisplayObject> pointerDownOn_;

    // What pollEffects has seen already.
    size_t seenPlays_ = 0;
    std::vector<size_t> openPlays_;
    int seenStopAll_ = 0;
    size_t seenLog_ = 0, seenRequests_ = 0, seenOpened_ = 0, seenPhotos_ = 0;
    int seenFrame_ = 0;
    bool seenExit_ = false;
};

}  // namespace play
