/*
 * Runs one scene on a headless backend and reports what it does. The constructor starts the local
 * server if one is needed, builds the backend, wraps its platform services in watchers, writes the
 * global fields and only then starts the scene. After that, callers send input or advance the
 * virtual clock. These calls end in pollEffects, which compares the backend's growing records with
 * counters of what it has seen and writes the new entries to the trace. mark() notes the size of
 * the same records, so that a later check can look at what came after.
 */
#include "tools/play/Session.hpp"

#include <cmath>
#include <thread>

#include "engine/core/ThreadClock.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/raster/BitmapData.hpp"
#include "support/LocalHttpServer.hpp"
#include "tools/play/ScenarioError.hpp"
#include "tools/play/TraceWriter.hpp"
#include "tools/play/WatchedHttp.hpp"
#include "tools/play/WatchedImages.hpp"
#include "tools/play/WatchedPhotos.hpp"
#include "tools/play/WatchedScenes.hpp"

namespace play {

namespace {

// Picks the type that the field table is offered; a kind other than Bool or Number gives its text.
engine::FieldValue fieldValue(const Value& v) {
    switch (v.kind) {
    case Value::Kind::Bool: return v.boolean;
    case Value::Kind::Number:
        // A whole number becomes an int: 3 is passed as int 3 and 2.5 as a double. The bound of
        // 2e9 stays below the int limit of 2147483647, so the cast cannot overflow.
        if (v.number == std::floor(v.number) && std::fabs(v.number) < 2e9) return static_cast<int>(v.number);
        return v.number;
    default: return v.text;
    }
}

// A line of 0 means that the value did not come from a flag line, and the message then leaves the
// line out.
void setGlobal(engine::FieldTable& table, const std::string& name, const Value& value, int line) {
    std::string where = "flag " + name + (line ? " (line " + std::to_string(line) + ")" : "");
    if (!table.has(name)) {
        std::string known;
        for (const auto& n : table.names()) known += (known.empty() ? "" : ", ") + n;
        throw StepError(where + ": no such global field" + (known.empty() ? "" : "; there are " + known));
    }
    if (!table.set(name, fieldValue(value)))
        throw StepError(where + ": " + value.show() + " does not fit the field, which holds " +
                        engine::toString(*table.get(name)));
}

std::string imageBody(const HttpAnswer& a) {
    // The #RRGGBB colour fills the low 24 bits and the top byte is set to FF, so 0xFF8000 becomes
    // 0xFFFF8000.
    engine::BitmapData picture(a.imageWidth, a.imageHeight, 0xFF000000u | a.imageColor);
    auto bytes = picture.encodePng();
    return std::string(bytes.begin(), bytes.end());
}

// "{server}" in an answer stands for the server's own address, so that a
// feed can name pictures the same server gives.
std::string withServer(std::string body, std::string base) {
    // The mark is followed by a path with its own slash, so one at the end of the address would be
    // doubled.
    if (!base.empty() && base.back() == '/') base.pop_back();
    const std::string mark = "{server}";
    // The search goes on behind the inserted address, so inserted text is not searched again.
    for (size_t at = body.find(mark); at != std::string::npos; at = body.find(mark, at + base.size()))
        body.replace(at, mark.size(), base);
    return body;
}

}  // namespace

// The order of the steps matters: watchers, failures and global fields have to be in place before
// the scene starts, or its first loads and requests would miss them.
Session::Session(const SessionSetup& setup, TraceWriter* trace)
    : trace_(trace), network_(std::make_shared<NetworkRecord>()) {
    auto scene = findScene(setup.scene);
    if (!scene) throw StepError("no scene \"" + setup.scene + "\" in this build (there are book and demo)");

    // Real HTTP is switched on only when the scenario names routes or a host.
    bool networked = !setup.routes.empty() || !setup.host.empty();
    if (!setup.routes.empty() || setup.host == "server") {
        server_ = std::make_unique<support::LocalHttpServer>();
        for (const auto& a : setup.routes) {
            support::HttpRoute r;
            r.status = a.status;
            r.contentType = a.contentType;
            // A width above 0 marks an image answer, whose picture is made here; other bodies get
            // the server's address filled in.
            r.body = a.imageWidth > 0 ? imageBody(a) : withServer(a.body, server_->url(""));
            r.delay = std::chrono::milliseconds(a.delayMs);
            r.neverAnswer = a.never;
            server_->route(a.path, r);
        }
    }

    headless::HeadlessOptions o;
    o.assetRoot = setup.assets;
    o.language = setup.language;
    o.seed = setup.seed;
    o.photoFolder = setup.photos ? setup.photoFolder : std::filesystem::path();
    o.photoPrefix = "lumo";
    o.echoLog = setup.echoLog;
    o.recordingFolder = setup.recordingFolder;
    o.microphoneFile = setup.microphone;
    o.unplugMicrophoneAfterMs = setup.unplugMicrophoneAfterMs;
    if (networked) o.network = backends::CurlHttpSettings{};
    backend_ = std::make_unique<headless::HeadlessBackend>(o);

    // The watchers wrap the services that the backend has just made, so the backend must exist
    // first.
    auto& platform = runtime().platform();
    platform.http = std::make_shared<WatchedHttp>(platform.http, network_);
    platform.images = std::make_shared<WatchedImages>(platform.images, network_);
    std::set<std::string> failing(setup.failLoads.begin(), setup.failLoads.end());
    platform.scenes = std::make_shared<WatchedScenes>(platform.scenes, failing);
    // The cast gives null when the library is of another type. photos_ itself is set in either
    // case, because mark() and pollEffects() read its list without a test.
    photos_ = std::make_shared<WatchedPhotos>(std::dynamic_pointer_cast<backends::FolderPhotoLibrary>(platform.photos));
    platform.photos = photos_;
    for (const auto& f : setup.failLoads) {
        backend_->sound().failPath(f);
        // Request paths begin with a slash, so "img/a.png" is entered as "/img/a.png". The sound
        // backend and the scene watcher get the path as written.
        network_->failing.insert(f.starts_with("/") ? f : "/" + f);
    }

    globalTable_ = &scene->globals();
    // Takes the table before the first flag is written, and is let go last in the destructor.
    globals_.emplace(*globalTable_);
    for (const auto& f : setup.flags) setGlobal(*globalTable_, f.name, f.value, f.line);
    // With routes but no host, the local server becomes the host. The field is written after the
    // flags, so it wins over a flag of the same name.
    std::string host = setup.host == "server" || (setup.host.empty() && server_) ? server_->url("/") : setup.host;
    if (!host.empty()) {
        // A scene without this field is an error only when the scenario asked for a host; routes
        // alone may be used without it.
        if (globalTable_->has("RefsX.promoHost")) setGlobal(*globalTable_, "RefsX.promoHost", Value::of(host), 0);
        else if (!setup.host.empty()) throw StepError("host: this scene has no global field RefsX.promoHost");
    }

    scene_ = scene->start(runtime(), setup.assets, setup.content);
    if (backend_->stage().numChildren() > 0) root_ = backend_->stage().children().front();
    // Written before the first poll, so the start line stands ahead of the effects of starting.
    if (trace_) trace_->write(nowMs(), "start", {{"scene", setup.scene}, {"language", setup.language}});
    pollEffects();
}

// The backend goes first, while the scene object that its runtime may still use is alive; the
// global fields go last.
Session::~Session() {
    backend_.reset();
    scene_.reset();
    globals_.reset();
}

// Null once the object is gone or has been taken off its parent. The plain pointer does not keep
// it alive, so ask again after a step.
engine::DisplayObject* Session::root() const {
    auto r = root_.lock();
    return r && r->parent() ? r.get() : nullptr;
}

bool Session::exited() const { return backend_->runtime().exitRequested(); }

// Plays one frame as fast as it can, unless a request is in flight. Then virtual time is held to
// the wall clock, because a real answer takes real time and the scene's clock would otherwise run
// far ahead of it.
void Session::stepFrame() {
    auto& rt = runtime();
    if (network_->inFlight > 0) {
        // The anchor is taken once for a spell of pacing, and frames are timed from it, so small
        // delays do not add up. A frame due 100000 microseconds after paceMicros_ begins no
        // earlier than 100 ms after paceWall_.
        if (!pacing_) {
            pacing_ = true;
            paceWall_ = std::chrono::steady_clock::now();
            paceMicros_ = rt.nowMicros();
        }
        std::this_thread::sleep_until(paceWall_ + std::chrono::microseconds(rt.nextFrameMicros() - paceMicros_));
    } else {
        pacing_ = false;
    }
    // Taken after the sleep, so the measured wall time holds no waiting for the pace.
    auto t0 = std::chrono::steady_clock::now();
    timed([&] { rt.advanceTo(rt.nextFrameMicros()); });
    lastFrameWallMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    if (frameWatcher_) {
        double work = workMs_;
        // Cleared before the call, so work timed inside the watcher counts for the next frame. The
        // sum handed over includes input handled since the last frame.
        workMs_ = 0;
        frameWatcher_(work);
    }
    pollEffects();
}

// Adds the thread's processor time, so sleeping does not count. The sum grows until stepFrame
// hands it to a watcher.
void Session::timed(const std::function<void()>& work) {
    double c0 = engine::threadCpuMs();
    work();
    workMs_ += engine::threadCpuMs() - c0;
}

void Session::advanceMs(double ms) {
    auto& rt = runtime();
    // Rounded to whole microseconds, the unit of the runtime's clock: 1.5 ms becomes 1500.
    std::int64_t target = rt.nowMicros() + static_cast<std::int64_t>(std::llround(ms * 1000));
    while (!exited() && rt.nextFrameMicros() <= target) stepFrame();
    // Covers the rest after the last whole frame. With frames due at 40 and 80 ms, 50 ms from 0
    // plays the first and then moves the clock to 50.
    if (!exited()) timed([&] { rt.advanceTo(target); });
    pollEffects();
}

// Called before the input is carried out, so its line stands ahead of the effects it causes.
void Session::traceInput(const std::string& what, int id, engine::Point p) {
    if (trace_) trace_->write(nowMs(), "input", {{"event", what}, {"id", id}, {"x", p.x}, {"y", p.y}});
}

void Session::touchBegin(int id, engine::Point p) {
    traceInput("touch begin", id, p);
    timed([&] { runtime().touchBegin(id, p); });
    pollEffects();
}

void Session::touchMove(int id, engine::Point p) {
    traceInput("touch move", id, p);
    timed([&] { runtime().touchMove(id, p); });
    pollEffects();
}

void Session::touchEnd(int id, engine::Point p) {
    traceInput("touch end", id, p);
    timed([&] { runtime().touchEnd(id, p); });
    pollEffects();
}

// The point goes into the trace only; the runtime cancels by id.
void Session::touchCancel(int id, engine::Point p) {
    traceInput("touch cancel", id, p);
    runtime().touchCancel(id);
    pollEffects();
}

void Session::pointer(const std::string& phase, engine::Point p) {
    traceInput("pointer " + phase, 0, p);
    auto& rt = runtime();
    double c0 = engine::threadCpuMs();
    // Held as a shared pointer, so the target outlives a handler that takes it off the stage.
    auto target = rt.input().targetAt(p)->shared_from_this();
    auto send = [&](std::string_view type) {
        engine::TouchEvent e(type, 0, p, true);
        engine::InputRouter::bubble(*target, e);
    };
    if (phase == "down") {
        // Kept as a weak pointer, so waiting for the release does not keep the object alive.
        pointerDownOn_ = target;
        send(engine::events::PointerDown);
    } else if (phase == "move") {
        send(engine::events::PointerMove);
    } else {
        send(engine::events::PointerUp);
        // A click needs press and release on the same object. If the pressed one is gone, lock()
        // gives null, which cannot equal the target.
        if (pointerDownOn_.lock() == target) send(engine::events::Click);
        pointerDownOn_.reset();
    }
    // The events were sent straight to the target and not through the runtime's input calls, so
    // the cues are run here.
    rt.drainCues();
    workMs_ += engine::threadCpuMs() - c0;
    pollEffects();
}

bool Session::key(engine::KeyEvent::Key k) {
    if (trace_)
        trace_->write(nowMs(), "input",
                      {{"event", k == engine::KeyEvent::Key::Back   ? "back"
                                 : k == engine::KeyEvent::Key::Menu ? "menu"
                                                                    : "key"}});
    bool kept = false;
    timed([&] { kept = runtime().keyDown(k); });
    // Other keys leave the answer of the last Back as it was.
    if (k == engine::KeyEvent::Key::Back) backCancelled_ = kept;
    pollEffects();
    return kept;
}

void Session::deactivate() {
    if (trace_) trace_->write(nowMs(), "input", {{"event", "deactivate"}});
    timed([&] { runtime().deactivate(); });
    pollEffects();
}

void Session::activate() {
    if (trace_) trace_->write(nowMs(), "input", {{"event", "activate"}});
    timed([&] { runtime().activate(); });
    pollEffects();
}

Mark Session::mark() const {
    Mark m;
    const auto& plays = backend_->sound().plays();
    m.plays = plays.size();
    m.loads = backend_->sound().loadOrder().size();
    // A sound that began before the mark may be stopped after it, which the number of plays would
    // not show, so the state of each play is noted.
    for (const auto& p : plays) m.stopped.push_back(p.stopped);
    m.stopAll = backend_->sound().stopAllCount();
    m.logLines = backend_->log().lines().size();
    m.requests = network_->requests.size();
    m.opened = backend_->browser().opened().size();
    m.photos = photos_->added().size();
    m.ms = nowMs();
    return m;
}

std::string Session::soundShown(const std::string& path) const {
    const std::string folder = backend_->recordings().folder().string() + "/";
    // An empty folder leaves just "/", and without the length test it would match absolute paths
    // that are no recordings.
    if (folder.size() > 1 && path.starts_with(folder)) return "recordings/" + path.substr(folder.size());
    return path;
}

std::string Session::requestShown(const std::string& url) const {
    if (server_) {
        std::string base = server_->url("");
        // Only requests to the session's own server are shortened; other addresses stay whole.
        if (url.starts_with(base)) return url.substr(base.size());
    }
    return url;
}

const std::vector<std::string>& Session::photosAdded() const { return photos_->added(); }

// Can be called at any time: the counters make sure that an entry is reported once. They move on
// without a trace too, and the lists they index must only grow.
void Session::pollEffects() {
    const auto& plays = backend_->sound().plays();
    for (; seenPlays_ < plays.size(); ++seenPlays_) {
        const auto& p = plays[seenPlays_];
        if (trace_)
            trace_->write(p.requestedMs, "sound",
                          {{"channel", p.channel}, {"file", p.path}, {"volume", p.volume}, {"loops", p.loops}});
        // Remembered by index, because its end is reported by a later poll and the list may have
        // grown by then.
        openPlays_.push_back(seenPlays_);
    }
    for (auto it = openPlays_.begin(); it != openPlays_.end();) {
        const auto& p = plays[*it];
        // A silent play gets this one line and is dropped, so no stop or end follows for it.
        if (p.silent) {
            if (trace_) trace_->write(nowMs(), "sound-silent", {{"channel", p.channel}, {"file", p.path}});
            it = openPlays_.erase(it);
            continue;
        }
        // A negative end time means that the play has not ended, so it stays for the next poll.
        if (p.endMs < 0) {
            ++it;
            continue;
        }
        // The line carries the time at which the play ended, which may be earlier than lines
        // already written.
        if (trace_)
            trace_->write(p.endMs, p.stopped ? "sound-stop" : "sound-end",
                          {{"channel", p.channel}, {"file", p.path}});
        it = openPlays_.erase(it);
    }
    for (; seenStopAll_ < backend_->sound().stopAllCount(); ++seenStopAll_)
        if (trace_) trace_->write(nowMs(), "stop-all");
    const auto& lines = backend_->log().lines();
    for (; seenLog_ < lines.size(); ++seenLog_)
        if (trace_) trace_->write(nowMs(), "log", {{"text", lines[seenLog_]}});
    for (; seenRequests_ < network_->requests.size(); ++seenRequests_) {
        const auto& r = network_->requests[seenRequests_];
        if (trace_) trace_->write(r.ms, r.kind, {{"url", r.url}});
    }
    const auto& opened = backend_->browser().opened();
    for (; seenOpened_ < opened.size(); ++seenOpened_)
        if (trace_) trace_->write(nowMs(), "browser", {{"url", opened[seenOpened_]}});
    for (; seenPhotos_ < photos_->added().size(); ++seenPhotos_)
        if (trace_) trace_->write(nowMs(), "photo", {{"file", photos_->added()[seenPhotos_]}});
    // A root that is gone or is no Clip gives null and is skipped. Several frame changes between
    // two polls show as one, with the last frame.
    if (auto* clip = dynamic_cast<engine::Clip*>(root()); clip && clip->currentFrame() != seenFrame_) {
        seenFrame_ = clip->currentFrame();
        if (trace_) trace_->write(nowMs(), "navigate", {{"frame", seenFrame_}, {"label", clip->currentLabel()}});
    }
    // The exit request stays set, so the flag keeps the line from being written again.
    if (exited() && !seenExit_) {
        seenExit_ = true;
        if (trace_) trace_->write(nowMs(), "exit");
    }
}

}  // namespace play
