// Costs of the desktop runtime: start-up to the first frame on screen,
// background decoding of every sound, a child's session in a window (its
// frames and its memory) and the memory of a whole tour.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "backends/desktop/DesktopBackend.hpp"
#include "bench/Harness.hpp"
#include "bench/WindowTouches.hpp"
#include "book/Book.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/services/Sound.hpp"
#include "tests/desktop/XvfbServer.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// Runs lumobook with `args`; returns the milliseconds until it printed a
// line starting with `line` (or until it ended when `line` is empty) and
// its peak resident memory in megabytes.
struct Child {
    double ms = -1;
    double peakMb = 0;
    int status = -1;
};

Child runLumobook(const std::vector<std::string>& args, const std::string& line) {
    int out[2];
    Child result;
    if (pipe(out) != 0) return result;
    auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        std::vector<char*> argv{const_cast<char*>(LUMOBOOK_EXE)};
        for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(LUMOBOOK_EXE, argv.data());
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[256];
    ssize_t n;
    while ((n = read(out[0], buf, sizeof buf)) > 0) {
        text.append(buf, size_t(n));
        if (!line.empty() && text.find(line) != std::string::npos) {
            result.ms = msSince(t0);
            break;
        }
    }
    close(out[0]);
    rusage usage{};
    wait4(pid, &result.status, 0, &usage);
    if (line.empty()) result.ms = msSince(t0);
    result.peakMb = double(usage.ru_maxrss) / 1024.0;
    return result;
}

void firstFrame(const std::string& what) {
    std::vector<double> ms;
    for (int i = 0; i < 7; ++i) {
        auto run = runLumobook({"--first-frame-exit"}, "first frame presented");
        if (run.ms < 0) {
            std::printf("lumobook did not present a frame (status %d)\n", run.status);
            return;
        }
        ms.push_back(run.ms);
    }
    std::sort(ms.begin(), ms.end());
    bench::report("process start to first presented frame, " + what, ms[ms.size() / 2], 150);
}

void decodeAll() {
    const fs::path assets = fs::path(LUMO_SOURCE_DIR) / "assets";
    std::vector<std::string> files;
    for (auto& entry : fs::directory_iterator(assets / "soundAS"))
        if (entry.path().extension() == ".mp3") files.push_back("soundAS/" + entry.path().filename().string());
    std::sort(files.begin(), files.end());

    desktop::DesktopOptions options;
    options.assetRoot = assets;
    desktop::DesktopBackend backend(options);
    engine::SoundService& sound = backend.sound();
    std::vector<std::shared_ptr<engine::Sound>> sounds;
    double slowestLoad = 0, slowestPlay = 0;
    auto t0 = Clock::now();
    for (auto& f : files) {
        auto c0 = Clock::now();
        sounds.push_back(sound.load(f));
        slowestLoad = std::max(slowestLoad, msSince(c0));
        auto p0 = Clock::now();
        sound.play(sounds.back(), 0.0);  // before it has loaded: must not wait
        slowestPlay = std::max(slowestPlay, msSince(p0));
    }
    auto pending = [&] {
        return std::any_of(sounds.begin(), sounds.end(),
                           [](auto& s) { return s->state() == engine::Sound::State::Loading; });
    };
    while (pending() && msSince(t0) < 20000) backend.turn(5);
    double total = msSince(t0);
    long failed = std::count_if(sounds.begin(), sounds.end(),
                                [](auto& s) { return s->state() != engine::Sound::State::Ready; });
    std::printf("%zu sounds, %ld did not decode, audio device: %s\n", files.size(), failed,
                backend.sound().hasDevice() ? "yes" : "none (silent)");
    bench::report("every sound decoded in the background", total, 1000);
    bench::report("  per sound", total / double(files.size()), 1000.0 / double(files.size()));
    bench::report("slowest load() call", slowestLoad, 1);
    bench::report("slowest play() call (sound still loading)", slowestPlay, 1);
}

// The thread's processor time of every frame a window presents: the turns
// of its loop from the one after the last presented frame to the one that
// presents (the input handled, the update, render, present and draw-ahead),
// and the worst of the first frames of every screen.
class FrameMeter {
public:
    explicit FrameMeter(desktop::DesktopBackend& backend) : backend_(backend) {}

    // Runs the main loop for a while of real time.
    void turnFor(double ms) {
        auto end = Clock::now() + std::chrono::microseconds(static_cast<long>(ms * 1000));
        while (Clock::now() < end && !backend_.exited()) {
            double c0 = bench::threadCpuMs();
            long presented = backend_.framesPresented();
            if (!backend_.turn(5)) return;
            pendingMs_ += bench::threadCpuMs() - c0;
            if (backend_.framesPresented() == presented) continue;
            std::string shown = screen();
            if (shown != shown_) {
                shown_ = shown;
                sinceChange_ = 0;
                ++changes_;
            }
            if (sinceChange_++ < kChangeFrames && pendingMs_ > worstChange_) {
                worstChange_ = pendingMs_;
                worstScreen_ = shown_;
            }
            frames_.push_back(pendingMs_);
            pendingMs_ = 0;
        }
    }

    void report(const std::string& what, double goalMs) const {
        std::printf("  %zu frames, %d screens shown; median %.2f ms; the worst change shows %s (stage layers:root "
                    "frame:page)\n",
                    frames_.size(), changes_, frames_.empty() ? 0.0 : bench::median(frames_), worstScreen_.c_str());
        bench::report("worst frame of a screen change, " + what, worstChange_, goalMs);
        bench::report("worst frame, " + what, frames_.empty() ? 0.0 : *std::max_element(frames_.begin(), frames_.end()),
                      goalMs);
    }

private:
    static constexpr int kChangeFrames = 10;

    // The root scene's frame, the page of its story and what is raised over it.
    std::string screen() const {
        const auto& layers = backend_.runtime().stage().children();
        if (layers.empty()) return "";
        auto* root = dynamic_cast<const engine::Clip*>(layers.front().get());
        std::string name = std::to_string(layers.size()) + ":" + (root ? std::to_string(root->currentFrame()) : "");
        if (root)
            for (const auto& c : root->children())
                if (auto* story = dynamic_cast<const engine::Clip*>(c.get());
                    story && c->name().starts_with("histoire") && c->visible())
                    name += ":" + std::to_string(story->currentFrame());
        return name;
    }

    desktop::DesktopBackend& backend_;
    std::vector<double> frames_;
    std::string shown_, worstScreen_;
    double pendingMs_ = 0, worstChange_ = 0;
    int sinceChange_ = 0, changes_ = 0;
};

void collectActors(engine::DisplayObject& o, std::vector<engine::DisplayObject*>& out) {
    if (!o.visible()) return;
    if (o.name().starts_with("ACT") && o.touchEnabled()) out.push_back(&o);
    if (o.isContainer())
        for (const auto& c : static_cast<engine::Container&>(o).children()) collectActors(*c, out);
}

// A child at the book: on each page, a touch on every actor it shows (a
// drag actor dragged across the page on the way) before Next; from the
// menu, the stories one after the other, and after the fourth the bonus,
// coloured and photographed. In a child process, whose peak memory is its
// own; with the frames it presented costed.
void windowSession(const std::string& what, bool fullscreen, double seconds, double frameGoalMs) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        // Snapshots go to a Pictures folder of the run's own.
        fs::path home = fs::temp_directory_path() / ("lumobook-bench-home-" + std::to_string(getpid()));
        fs::create_directories(home / "Pictures");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        auto t0 = Clock::now();
        desktop::DesktopOptions options;
        options.assetRoot = fs::path(LUMO_SOURCE_DIR) / "assets";
        options.fullscreen = fullscreen;
        std::shared_ptr<book::Book> theBook;
        desktop::DesktopBackend backend(options, [&](engine::Runtime& rt) {
            theBook = std::make_shared<book::Book>(rt, options.assetRoot);
        });
        int w = 0, h = 0;
        SDL_GetWindowSizeInPixels(backend.window(), &w, &h);
        FrameMeter meter(backend);
        int stories = 0, played = 0, snapshots = 0;
        auto& stage = backend.runtime().stage();
        while (msSince(t0) < seconds * 1000 && !backend.exited()) {
            meter.turnFor(700);
            if (engine::DisplayObject* next = bench::findShown(stage, "nextBtn")) {
                std::vector<engine::DisplayObject*> actors;
                collectActors(stage, actors);
                std::vector<engine::Point> places;
                for (auto* a : actors) places.push_back(bench::centreOf(*a));
                for (size_t i = 0; i < places.size() && i < 8; ++i) {
                    engine::Point p = places[i];
                    bench::pushFinger(backend, SDL_FINGERDOWN, p);
                    if (actors[i]->name().find("Drag") != std::string::npos)
                        for (int step = 1; step <= 10; ++step) {
                            meter.turnFor(33);
                            bench::pushFinger(backend, SDL_FINGERMOTION, {p.x + 30.0 * step, p.y - 10.0 * step});
                        }
                    bench::pushFinger(backend, SDL_FINGERUP, p);
                    meter.turnFor(300);
                }
                if ((next = bench::findShown(stage, "nextBtn"))) bench::tap(backend, bench::centreOf(*next));
                continue;
            }
            if (stories < 4) {
                char name[48];
                std::snprintf(name, sizeof name, "Histoire%03d_MainDebutChapitre", stories + 1);
                if (auto* card = bench::findShown(stage, name)) {
                    bench::tap(backend, bench::centreOf(*card));
                    ++stories;
                    ++played;
                }
            } else if (auto* bonus = bench::findShown(stage, "Bonus_MainDebutBonus")) {
                bench::tap(backend, bench::centreOf(*bonus));
            } else if (auto* camera = bench::findShown(stage, "camera")) {
                for (int stroke = 0; stroke < 5; ++stroke) {
                    engine::Point p{300.0 + 60 * stroke, 300.0};
                    bench::pushFinger(backend, SDL_FINGERDOWN, p);
                    for (int step = 1; step <= 8; ++step) {
                        meter.turnFor(33);
                        bench::pushFinger(backend, SDL_FINGERMOTION, {p.x + 20.0 * step, p.y + 30.0 * step});
                    }
                    bench::pushFinger(backend, SDL_FINGERUP, p);
                }
                bench::tap(backend, bench::centreOf(*camera));
                meter.turnFor(1500);
                bench::tap(backend, {640, 400});  // the preview closes
                if (++snapshots >= 2) stories = 0;
            }
        }
        std::printf("  %dx%d %s: %d stories, %d snapshots in %.0f s\n", w, h, fullscreen ? "full screen" : "window",
                    played, snapshots, seconds);
        meter.report(what, frameGoalMs);
        if (FILE* f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::string_view(line).starts_with("Rss")) std::printf("    %s", line);
            std::fclose(f);
        }
        std::fflush(stdout);
        fs::remove_all(home);
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    double peakMb = double(usage.ru_maxrss) / 1024.0;
    char label[96];
    std::snprintf(label, sizeof label, "peak memory, %.0f s in a window, %s", seconds, what.c_str());
    std::printf("%-58s %9.1f MB   goal <= %6.0f MB   %s\n", label, peakMb, 100.0,
                status == 0 && peakMb <= 100 ? "ok" : "OVER");
}

void tourMemory() {
    fs::path out = fs::temp_directory_path() / ("lumobook-bench-tour-" + std::to_string(getpid()));
    auto run = runLumobook({"--tour", out.string()}, "");
    fs::remove_all(out);
    std::printf("%-58s %9.1f MB   goal <= %6.0f MB   %s\n", "peak resident memory of a full tour", run.peakMb, 120.0,
                run.status == 0 && run.peakMb <= 120 ? "ok" : "OVER");
    bench::report("  time of the tour", run.ms, 10000);
}

}  // namespace

int main(int argc, char** argv) {
    // An argument runs only the parts whose name contains it: start, session
    // (session-window, session-full, session-gl, session-small), decode, tour.
    std::string only = argc > 1 ? argv[1] : "";
    auto wanted = [&](const std::string& part) { return part.find(only) != std::string::npos; };
    // No speaker needed: the dummy driver mixes in real time like a device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::XvfbServer xvfb;
    if (!xvfb.running()) {
        std::printf("Xvfb did not start\n");
        return 1;
    }
    if (wanted("start")) {
        // The book picks its renderer itself: SDL's software one where GL
        // would be drawn in software anyway.
        firstFrame("the book's own choice (median of 7)");
        // For comparison: made to take GL, whatever draws it.
        setenv("SDL_RENDER_DRIVER", "opengl", 1);
        firstFrame("GL renderer forced (median of 7)");
        unsetenv("SDL_RENDER_DRIVER");
    }
    // Each session is a part of its own: "session" runs them all, "session-full" one.
    const bool anySession = wanted("session-window") || wanted("session-full") || wanted("session-gl") ||
                            wanted("session-small");
    if (anySession) {
        // A parent's screen: the default window on it, and the book full screen.
        testsupport::XvfbServer large("1920x1080x24");
        if (!large.running()) {
            std::printf("Xvfb did not start at 1920x1080\n");
            return 1;
        }
        if (wanted("session-window")) windowSession("1920x1080 screen, window", false, 180, 12);
        if (wanted("session-full")) windowSession("1920x1080 screen, full screen", true, 180, 12);
        if (wanted("session-gl")) {
            setenv("SDL_RENDER_DRIVER", "opengl", 1);
            windowSession("1920x1080 screen, window, GL forced", false, 60, 12);
            unsetenv("SDL_RENDER_DRIVER");
        }
        setenv("DISPLAY", xvfb.display().c_str(), 1);
        if (wanted("session-small")) windowSession("1280x800 screen, full screen", true, 60, 8);
    }
    if (wanted("decode")) decodeAll();
    if (wanted("tour")) tourMemory();
    return 0;
}
