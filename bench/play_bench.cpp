// How fast scenarios play: one minute of book time, and a long monkey.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/Harness.hpp"
#include "tools/play/Monkey.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/Session.hpp"

int main(int argc, char** argv) {
    // The first argument picks the scene; without one the default scene is played. The monkey
    // below uses the same choice.
    const char* scene = argc > 1 ? argv[1] : nullptr;
    play::SessionSetup setup;
    setup.assets = LUMO_ASSET_DIR;
    setup.scene = scene ? scene : play::defaultSceneName();
    std::printf("scene: %s\n", setup.scene.c_str());

    // One minute of book time, with a tap every second so screens react.
    double minuteMs = bench::medianMs(
        [&] {
            // The session is made inside the measured function, so starting the book counts
            // towards its minute. A book that exits early ends the loop before sixty seconds.
            play::Session s(setup, nullptr);
            for (int second = 0; second < 60 && !s.exited(); ++second) {
                s.touchBegin(1, {640, 400});
                s.touchEnd(1, {640, 400});
                s.advanceMs(1000);
            }
        },
        5, 1);
    // The goal of 600 ms is 60 000 ms of book time divided by 100.
    bench::report("one minute of book time (goal: 100x faster than real)", minuteMs, 600);
    std::printf("%-58s %9.0fx\n", "  faster than real time", 60000 / minuteMs);

    play::MonkeyOptions m;
    m.assets = setup.assets;
    m.scene = setup.scene;
    m.events = 5000;
    // A fixed seed and event count ask for the same play on every run, so timings can be compared.
    m.seed = 11;
    auto t0 = std::chrono::steady_clock::now();
    auto r = play::runMonkey(m);
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    std::printf("long monkey: %s, %ld events, %ld starts, %.0f s of book time in %.0f ms, worst frame %.1f ms %s\n",
                r.ok ? "ok" : "FAILED", r.events, r.starts, r.bookMs / 1000, ms, r.worstFrameMs, r.message.c_str());
    // The exit status follows the monkey's result, not the timings.
    return r.ok ? 0 : 1;
}
