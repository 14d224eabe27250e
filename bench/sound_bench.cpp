// Sound on touch, with the real mixer on SDL's dummy audio driver (which
// takes the mixer's buffers at the pace of a sound card) and the real book
// in a window on a private X server:
//   - touch to sound: a finger put on the rabbit of the main menu, through
//     SDL's event queue, the main loop and the book, to the first sample
//     above silence that the mixer hands the device; 200 touches, each
//     after silence, at random moments of the frame;
//   - play() of a loaded sound while the mixer runs many channels: the
//     longest call, which waits whenever the mixer is busy filling a buffer.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <vector>

#include "backends/desktop/DesktopBackend.hpp"
#include "bench/Harness.hpp"
#include "bench/WindowTouches.hpp"
#include "book/Book.hpp"
#include "tests/desktop/XvfbServer.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// Written on the audio thread after each mix.
std::atomic<bool> g_armed{false};
std::atomic<std::int64_t> g_heardAt{0};
std::atomic<std::int64_t> g_lastLoud{0};

std::int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

void afterMix(void*, Uint8* stream, int len) {
    auto* samples = reinterpret_cast<const Sint16*>(stream);
    bool loud = false;
    for (int i = 0; i < len / 2 && !loud; ++i) loud = std::abs(samples[i]) > 64;
    if (!loud) return;
    std::int64_t now = nowMicros();
    g_lastLoud = now;
    if (g_armed.exchange(false)) g_heardAt = now;
}

using bench::turnFor;

void touchToSound(desktop::DesktopBackend& backend) {
    auto* rabbit = bench::findShown(backend.runtime().stage(), "ACTlapinMainMenu");
    if (!rabbit) {
        std::printf("no rabbit on the main menu\n");
        return;
    }
    engine::Point at = bench::centreOf(*rabbit);
    std::mt19937 random(5);
    std::vector<double> ms;
    int missed = 0;
    for (int i = 0; i < 200; ++i) {
        backend.sound().stopAll();
        // Silence for a while, then a touch at a random moment of the frame.
        while (nowMicros() - g_lastLoud < 60'000) backend.turn(5);
        turnFor(backend, std::uniform_real_distribution<double>(0, 34)(random));
        g_heardAt = 0;
        g_armed = true;
        std::int64_t touched = nowMicros();
        bench::tap(backend, at);
        while (g_heardAt == 0 && nowMicros() - touched < 500'000) backend.turn(5);
        g_armed = false;
        if (g_heardAt == 0) ++missed;
        else ms.push_back(double(g_heardAt - touched) / 1000.0);
    }
    if (ms.empty()) {
        std::printf("no touch was heard\n");
        return;
    }
    std::sort(ms.begin(), ms.end());
    bench::report("touch to sound, median of 200 touches", ms[ms.size() / 2], 25);
    bench::report("touch to sound, worst of 200 touches", ms.back(), 25);
    if (missed) std::printf("  %d touches were not heard within 500 ms\n", missed);
}

// Many channels looping, then play() of a loaded sound again and again.
void playWhileBusy(desktop::DesktopBackend& backend, const std::shared_ptr<engine::Sound>& sound, int channels) {
    std::vector<std::shared_ptr<engine::SoundChannel>> busy;
    for (int i = 0; i < channels; ++i) busy.push_back(backend.sound().play(sound, 0.05, 1000));
    turnFor(backend, 100);
    std::vector<double> ms;
    std::mt19937 random(9);
    for (int i = 0; i < 400; ++i) {
        auto t0 = Clock::now();
        auto channel = backend.sound().play(sound, 0.1, 0);
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        if (channel) channel->stop();
        turnFor(backend, std::uniform_real_distribution<double>(0, 6)(random));
    }
    for (auto& c : busy) c->stop();
    std::sort(ms.begin(), ms.end());
    char what[96];
    std::snprintf(what, sizeof what, "play() of a loaded sound, %d channels mixing, longest", channels);
    bench::report(what, ms.back(), 1);
    std::printf("  (median %.3f ms)\n", ms[ms.size() / 2]);
}

}  // namespace

int main() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testsupport::XvfbServer xvfb;
    if (!xvfb.running()) {
        std::printf("Xvfb did not start\n");
        return 1;
    }
    desktop::DesktopOptions options;
    options.assetRoot = fs::path(LUMO_SOURCE_DIR) / "assets";
    std::shared_ptr<book::Book> theBook;
    desktop::DesktopBackend backend(options, [&](engine::Runtime& rt) {
        theBook = std::make_shared<book::Book>(rt, options.assetRoot);
    });
    if (!backend.sound().hasDevice()) {
        std::printf("no audio device\n");
        return 1;
    }
    int freq = 0, chans = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &chans);
    std::printf("mixer: %d Hz, %d channels, buffers of %d samples (%.1f ms)\n", freq, chans,
                desktop::SdlMixerSound::kBufferSamples, desktop::SdlMixerSound::kBufferSamples * 1000.0 / freq);
    Mix_SetPostMix(afterMix, nullptr);
    // The menu, with every sound of the bank decoded.
    turnFor(backend, 6000);
    touchToSound(backend);

    auto sound = backend.sound().load("soundAS/lapinNormal.mp3");
    while (sound->state() == engine::Sound::State::Loading) backend.turn(5);
    for (int channels : {16, 100}) playWhileBusy(backend, sound, channels);
    Mix_SetPostMix(nullptr, nullptr);
    return 0;
}
