/*
 * Plays a scenario's steps against a Session and reports how it ended. Set-up steps only fill a
 * SessionSetup; the start step builds the Session from it, and later steps drive that Session or
 * probe it against the current mark. Playing on in a session started elsewhere skips that first
 * phase and refuses set-up steps. Steps signal trouble by throwing, and playAll() stops at the
 * first exception and sorts it into a failed check, a mistake in the scenario or a failure of the
 * book.
 */
#include "tools/play/Runner.hpp"

#include <fstream>
#include <ostream>

#include "tools/play/FrameCosts.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/Probe.hpp"
#include "tools/play/ScenarioError.hpp"
#include "tools/play/ScenarioParser.hpp"
#include "tools/play/Session.hpp"
#include "tools/play/SolvedTour.hpp"
#include "tools/play/TraceWriter.hpp"

namespace play {

namespace {

// A check that did not hold.
class CheckFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Holds the state that lasts from one step to the next: the set-up being gathered, the session,
// the current mark and where each finger was last put. It keeps references to the options and the
// output stream, so both must outlive it.
class Run {
public:
    // No session exists yet; session_ stays null until a start step, and step() uses that to tell
    // the two phases apart.
    Run(const RunOptions& options, std::ostream& out) : options_(options), out_(out) {
        setup_.assets = options.assets;
        setup_.scene = options.defaultScene;
        setup_.echoLog = options.echoLog;
    }
    // Plays on in a session already started (a tour solving its pages).
    Run(Session& started, const RunOptions& options, std::ostream& out) : Run(options, out) {
        // The session is borrowed, so owned_ stays empty and the session outlives this Run. Taking
        // a mark now keeps what happened earlier out of the checks that follow.
        session_ = &started;
        mark_ = session_->mark();
    }

    // A content folder is named relative to the scenario that names it.
    static std::filesystem::path contentFolder(const Step& s) {
        // For a scenario "tests/a.txt" and the text "data" this gives "tests/data"; an absolute
        // path replaces the scenario's folder altogether.
        std::filesystem::path dir = std::filesystem::path(s.file).parent_path() / s.text;
        if (!std::filesystem::is_directory(dir)) throw StepError("content: no folder " + dir.string());
        return dir;
    }

    // So is the recording a microphone hears.
    static std::filesystem::path microphoneFile(const Step& s) {
        // "none" gives an empty path and skips the file check.
        if (s.text == "none") return {};
        std::filesystem::path file = std::filesystem::path(s.file).parent_path() / s.text;
        if (!std::filesystem::is_regular_file(file)) throw StepError("microphone: no file " + file.string());
        return file;
    }

    // The tests before the switch let its cases use session_ without checking it. They depend on
    // the order of Step::Kind: set-up kinds come before Start and everything that needs a session
    // comes after it, so a new kind must be placed on the right side.
    void step(const Step& s) {
        using K = Step::Kind;
        // Start itself is included, so a second start is refused as well.
        if (s.kind <= K::Start && session_)
            throw StepError("set-up and start come before everything else, once");
        if (s.kind > K::Start && !session_) throw StepError("the scene has not started: start first");
        // After an exit, the steps let through are those that look at the book or move the mark; a
        // step that would drive it is a mistake in the scenario.
        if (s.kind > K::Start && s.kind != K::Expect && s.kind != K::Print && s.kind != K::Screenshot &&
            s.kind != K::Mark && session_->exited())
            throw StepError("the book has exited; only checks, marks and screenshots can follow");
        switch (s.kind) {
        case K::Scene: setup_.scene = s.text; break;
        case K::Language: setup_.language = s.text; break;
        case K::Seed: setup_.seed = static_cast<std::uint64_t>(s.count); break;
        case K::Flag: setup_.flags.push_back({s.text, s.value, s.line}); break;
        case K::Photos: setup_.photos = s.text == "writable"; break;
        case K::Http: setup_.routes.push_back(s.answer); break;
        case K::Host: setup_.host = s.text; break;
        case K::FailLoad: setup_.failLoads.push_back(s.text); break;
        case K::Content: setup_.content = contentFolder(s); break;
        case K::Microphone: setup_.microphone = microphoneFile(s); setup_.unplugMicrophoneAfterMs = s.ms; break;
        case K::Recordings: setup_.recordings = s.text == "writable"; break;
        case K::Start: start(s); break;
        // Stops early, without an error, if a frame makes the book exit.
        case K::Frames:
            for (long i = 0; i < s.count && !session_->exited(); ++i) session_->stepFrame();
            break;
        // When costs are being gathered, a wait with a finger down is measured first, under the
        // screen's name plus "-held", because the held state is gone once the finger lifts.
        case K::Wait:
            if (options_.frameCosts && session_->runtime().input().activeTouches() > 0)
                options_.frameCosts->measure(*session_, screenName(*session_) + "-held", shownScreen());
            session_->advanceMs(s.ms);
            break;
        case K::Until: until(s); break;
        case K::Touch: touch(s); break;
        // The place is worked out once and used for both ends, so the finger lifts where it went
        // down even if the object moves meanwhile. count is the finger and count2 the frames it is
        // held; if the book exits during the hold, no lift is sent.
        case K::Tap: {
            engine::Point p = where(s.place);
            int id = static_cast<int>(s.count);
            session_->touchBegin(id, p);
            for (long i = 0; i < s.count2 && !session_->exited(); ++i) session_->stepFrame();
            if (!session_->exited()) session_->touchEnd(id, p);
            break;
        }
        case K::Drag: drag(s); break;
        case K::Pointer: session_->pointer(s.text, where(s.place)); break;
        case K::Key:
            session_->key(s.text == "back"   ? engine::KeyEvent::Key::Back
                          : s.text == "menu" ? engine::KeyEvent::Key::Menu
                                             : engine::KeyEvent::Key::Other);
            break;
        case K::Deactivate: session_->deactivate(); break;
        case K::Set: set(s); break;
        case K::Activate: session_->activate(); break;
        // A subject that cannot be read throws StepError from probe() and ends as a mistake; a
        // readable one that does not match throws CheckFailed and ends as a failed check.
        case K::Expect: {
            Value found = probe(*session_, mark_, s.condition.subject);
            if (!holds(s.condition, found)) throw CheckFailed(failure(s.condition, found));
            break;
        }
        case K::Mark: mark_ = session_->mark(); break;
        case K::Screenshot: {
            auto file = options_.outDir / s.text;
            // The error code is not examined, since a folder that could not be made shows up as a
            // failed screenshot just below.
            std::error_code ec;
            std::filesystem::create_directories(file.parent_path(), ec);
            if (!session_->backend().screenshot(file, int(s.count), int(s.count2)))
                throw StepError("cannot write " + file.string());
            if (options_.frameCosts)
                options_.frameCosts->measure(*session_, file.stem().string(), shownScreen());
            break;
        }
        case K::Tour: {
            auto dir = options_.outDir / s.text;
            int n = tourStarted(*session_, dir, options_.frameCosts);
            out_ << "tour: " << n << " pictures in " << dir.string() << "\n";
            break;
        }
        case K::Print: {
            Value v = probe(*session_, mark_, s.condition.subject);
            out_ << s.file << ":" << s.line << ": " << describe(s.condition.subject) << " = " << v.show() << "\n";
            break;
        }
        }
    }

    // Also asked for when the run ended before a session existed, which gives 0.
    double bookMs() const { return session_ ? session_->nowMs() : 0; }

private:
    // Captures the session pointer by value rather than this, so the function does not refer back
    // to the Run. It must not be called once that session is gone.
    std::function<std::string()> shownScreen() {
        return [s = session_] { return screenShown(*s); };
    }

    // The folders are prepared before the Session is built from setup_. Naming them by the step's
    // line keeps them apart for starts on different lines with the same output folder.
    void start(const Step& s) {
        setup_.photoFolder = options_.outDir / ("photos-" + std::to_string(s.line));
        // Each run starts with an empty library.
        std::error_code ec;
        // The form with an error code does not throw, and a folder that is not there is no error.
        std::filesystem::remove_all(setup_.photoFolder, ec);
        // And no recordings; a broken folder is a file where the folder should be.
        setup_.recordingFolder = options_.outDir / ("recordings-" + std::to_string(s.line));
        std::filesystem::remove_all(setup_.recordingFolder, ec);
        if (!setup_.recordings) {
            // The output folder must exist first, because opening an ofstream does not create
            // missing folders.
            std::filesystem::create_directories(options_.outDir, ec);
            std::ofstream(setup_.recordingFolder) << "not a folder\n";
        }
        // If building the session throws, session_ is still null and playAll() words it as a scene
        // that cannot start.
        owned_ = std::make_unique<Session>(setup_, options_.trace);
        session_ = owned_.get();
        if (options_.frameCosts) options_.frameCosts->watch(*session_, shownScreen());
        // The first mark stands before the start, so that what the start
        // itself did (the sounds it asked for) counts.
        mark_ = Mark{};
    }

    // Turns a place into a point on the stage at the moment of the call. For an object it prefers
    // a point where input would reach that object, since the centre may be covered or hollow.
    engine::Point where(const Place& p) {
        if (!p.onObject) return p.point;
        auto found = findObject(session_->backend().stage(), session_->root(), p.path);
        if (!found.object) throw StepError(found.error);
        if (auto reached = session_->runtime().input().touchPointOn(*found.object)) return *reached;
        // Nothing of it takes a touch: its centre all the same.
        engine::Rect box = found.object->bounds(nullptr);
        // An empty box has no centre, so the object's own origin is used.
        if (box.empty) return found.object->localToGlobal({0, 0});
        return {box.x + box.width / 2, box.y + box.height / 2};
    }

    // Properties other than "visible" take a number, and those other than "x" set y. The kind is
    // checked before the value is used, so a wrong one changes nothing.
    void set(const Step& s) {
        auto found = findObject(session_->backend().stage(), session_->root(), s.place.path);
        if (!found.object) throw StepError(found.error);
        if (s.text == "visible") {
            if (s.value.kind != Value::Kind::Bool) throw StepError("visible is true or false, not " + s.value.show());
            found.object->setVisible(s.value.boolean);
        } else {
            if (s.value.kind != Value::Kind::Number) throw StepError(s.text + " is a number, not " + s.value.show());
            if (s.text == "x") found.object->setX(s.value.number);
            else found.object->setY(s.value.number);
        }
    }

    // Handles one finger event per step and remembers each finger's last point, so that "end-here"
    // and "cancel" need no place of their own. They accept only fingers put down or moved by this
    // kind of step; taps and drags lift their own and leave no entry.
    void touch(const Step& s) {
        int id = static_cast<int>(s.count);
        if (s.text == "end-here" || s.text == "cancel") {  // lifted, or taken away, where it last was
            auto last = lastPoint_.find(id);
            if (last == lastPoint_.end()) throw StepError("touch " + std::to_string(id) + " is not down");
            if (s.text == "cancel") session_->touchCancel(id, last->second);
            else session_->touchEnd(id, last->second);
            lastPoint_.erase(id);
            return;
        }
        // Found before the touch: what it touches may be gone after it.
        const engine::Point p = where(s.place);
        if (s.text == "begin") session_->touchBegin(id, p);
        else if (s.text == "move") session_->touchMove(id, p);
        else session_->touchEnd(id, p);
        if (s.text == "begin" || s.text == "move") lastPoint_[id] = p;
        else lastPoint_.erase(id);
    }

    // Moves several fingers together: all go down, then each frame moves every finger one share of
    // its way, then all lift.
    void drag(const Step& s) {
        std::vector<std::pair<engine::Point, engine::Point>> ends;
        // Every end is found before the first finger goes down, because a touch may move or remove
        // the objects the later places name.
        for (const auto& st : s.strokes) ends.emplace_back(where(st.from), where(st.to));
        for (size_t k = 0; k < ends.size(); ++k) session_->touchBegin(s.strokes[k].id, ends[k].first);
        for (long i = 1; i <= s.count && !session_->exited(); ++i) {
            // Runs from 1 to count, so the last move lands on the target: from x = 100 to 200 in 4
            // frames the finger is at 125, 150, 175 and 200.
            double t = double(i) / double(s.count);
            for (size_t k = 0; k < ends.size(); ++k) {
                auto [a, b] = ends[k];
                session_->touchMove(s.strokes[k].id, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
            }
            session_->stepFrame();
        }
        // Once the book has exited the fingers are left as they are, with no lift sent.
        if (session_->exited()) return;
        for (size_t k = 0; k < ends.size(); ++k) session_->touchEnd(s.strokes[k].id, ends[k].second);
    }

    // Looks before it steps, so a condition that already holds takes no frames. With a limit of 3
    // frames it looks up to four times, after 0, 1, 2 and 3 frames. The exit is considered after
    // the look, so a condition met in the very frame that ends the book still passes.
    void until(const Step& s) {
        double endMs = session_->nowMs() + s.ms;
        long frames = 0;
        for (;;) {
            Value found = probe(*session_, mark_, s.condition.subject);
            if (holds(s.condition, found)) return;
            bool over = s.limitInFrames ? frames >= s.count : session_->nowMs() >= endMs;
            if (over || session_->exited()) {
                std::string limit = s.limitInFrames ? std::to_string(s.count) + " frames"
                                                    : std::to_string(long(s.ms)) + " ms";
                throw CheckFailed(failure(s.condition, found) +
                                  (session_->exited() ? " (the book exited)" : " within " + limit));
            }
            session_->stepFrame();
            ++frames;
        }
    }

    // "==" is left unsaid: the message reads "expected 3, found 2", but "expected > 3, found 2"
    // for another operator.
    static std::string failure(const Condition& c, const Value& found) {
        return describe(c.subject) + ": expected " + (c.op == "==" ? "" : c.op + " ") + c.expected.show() +
               ", found " + found.show();
    }

    // A reference, not a copy; only the parts used for the set-up are copied in the constructor.
    const RunOptions& options_;
    std::ostream& out_;
    SessionSetup setup_;
    // Filled by start() alone; session_ points to this one or to a borrowed session.
    std::unique_ptr<Session> owned_;
    Session* session_ = nullptr;
    // Replaced by each mark step; probe() counts "since the mark" from here.
    Mark mark_;
    // Keyed by finger id; an entry exists from begin or move until the finger ends or is
    // cancelled.
    std::map<int, engine::Point> lastPoint_;
};

// Steps run in order until one throws, and the message starts with that step's file and line. The
// specific handlers must stay above std::exception, which would otherwise take the file system
// errors and failed checks too. The book's time is read after success and failure alike.
RunResult playAll(Run& run, const std::vector<Step>& steps) {
    RunResult result;
    for (const auto& s : steps) {
        auto place = s.file + ":" + std::to_string(s.line) + ": ";
        try {
            run.step(s);
        } catch (const CheckFailed& e) {
            result.outcome = RunResult::Outcome::Failed;
            result.message = place + "check failed: " + e.what();
            break;
        } catch (const StepError& e) {
            result.outcome = RunResult::Outcome::Mistake;
            result.message = place + "error: " + e.what();
            break;
        } catch (const std::filesystem::filesystem_error& e) {
            result.outcome = RunResult::Outcome::Failed;
            result.message = place + "cannot write: " + e.what();
            break;
        } catch (const std::exception& e) {
            result.outcome = RunResult::Outcome::Failed;
            result.message = place + (s.kind == Step::Kind::Start ? "the scene cannot start: " : "the book threw: ") +
                             e.what();
            break;
        }
    }
    result.bookMs = run.bookMs();
    return result;
}

}  // namespace

// The Run owns the session it starts, so the session ends with this call.
RunResult runScenario(const std::vector<Step>& steps, const RunOptions& options, std::ostream& out) {
    Run run(options, out);
    return playAll(run, steps);
}

RunResult playOn(Session& session, const std::vector<Step>& steps, const RunOptions& options, std::ostream& out) {
    Run run(session, options, out);
    return playAll(run, steps);
}

// Loading is finished before the first step is played, so a scenario that does not parse never
// starts the book. Its error is returned as a Mistake in the same "file:line: error:" form
// playAll() uses.
RunResult runScenarioFile(const std::filesystem::path& file, const RunOptions& options, std::ostream& out) {
    try {
        if (options.trace) options.trace->write(0, "scenario", {{"file", file.string()}});
        return runScenario(loadScenario(file.string()), options, out);
    } catch (const ScenarioError& e) {
        RunResult r;
        r.outcome = RunResult::Outcome::Mistake;
        r.message = e.file() + ":" + std::to_string(e.line()) + ": error: " + e.message();
        return r;
    }
}

}  // namespace play
