// Costs of the desktop runtime: start-up to the first frame on screen,
// background decoding of every sound, the memory of a minute in a window
// and of a whole tour.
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

// A minute of the book in a window, a tap every 700 ms walking through the
// stories page by page; in a child process, whose peak memory is its own.
void windowSession(const std::string& what) {
    std::fflush(stdout);
    auto t0 = Clock::now();
    pid_t pid = fork();
    if (pid == 0) {
        desktop::DesktopOptions options;
        options.assetRoot = fs::path(LUMO_SOURCE_DIR) / "assets";
        std::shared_ptr<book::Book> theBook;
        desktop::DesktopBackend backend(options, [&](engine::Runtime& rt) {
            theBook = std::make_shared<book::Book>(rt, options.assetRoot);
        });
        int story = 0;
        while (msSince(t0) < 60000) {
            bench::turnFor(backend, 700);
            auto& stage = backend.runtime().stage();
            engine::DisplayObject* next = bench::findShown(stage, "nextBtn");
            if (!next) {
                char name[48];
                std::snprintf(name, sizeof name, "Histoire%03d_MainDebutChapitre", story % 5 + 1);
                if ((next = bench::findShown(stage, name))) ++story;
            }
            if (next) bench::tap(backend, bench::centreOf(*next));
        }
        std::printf("  the session went through %d stories\n", story);
        if (FILE* f = std::fopen("/proc/self/status", "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::string_view(line).starts_with("Rss")) std::printf("    %s", line);
            std::fclose(f);
        }
        std::fflush(stdout);
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    double peakMb = double(usage.ru_maxrss) / 1024.0;
    std::printf("%-58s %9.1f MB   goal <= %6.0f MB   %s\n", ("peak memory, 60 s in a window, " + what).c_str(), peakMb, 100.0,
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
    // An argument runs only the parts whose name contains it: start, session, decode, tour.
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
    if (wanted("session")) {
        windowSession("the book's choice");
        setenv("SDL_RENDER_DRIVER", "opengl", 1);
        windowSession("GL forced");
        unsetenv("SDL_RENDER_DRIVER");
    }
    if (wanted("decode")) decodeAll();
    if (wanted("tour")) tourMemory();
    return 0;
}
