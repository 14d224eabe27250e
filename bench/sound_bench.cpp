// Sound on touch, with the real mixer and the real book in a window on a
// private X server, on two of SDL's audio drivers:
//   - touch to sound: a finger put on the rabbit of the main menu, through
//     SDL's event queue, the main loop and the book, to the first sample
//     above silence; 200 touches, each after silence, at random moments of
//     the frame. On the dummy driver, to the sample the mixer hands the
//     device (the mixer's post-mix callback). On the disk driver, which
//     takes one mixed buffer at a time at the pace a sound card would, to
//     the moment the device takes the buffer holding that sample: the
//     driver writes into a pipe read here as it comes. A real device then
//     plays it after what it holds already (its own buffering, which the
//     disk driver does not have);
//   - play() of a loaded sound while the mixer runs many channels: the
//     longest call, which waits whenever the mixer is busy filling a buffer.
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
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
// Bytes of one of the device's buffers, once the mixer is open.
std::atomic<int> g_bufferBytes{2 * desktop::SdlMixerSound::kBufferSamples};

std::int64_t nowMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now().time_since_epoch()).count();
}

// The first loud sample of what was mixed or taken, or -1.
int firstLoud(const Uint8* stream, int len) {
    auto* samples = reinterpret_cast<const Sint16*>(stream);
    for (int i = 0; i < len / 2; ++i)
        if (std::abs(samples[i]) > 64) return i;
    return -1;
}

void heardAt(std::int64_t when) {
    g_lastLoud = when;
    if (g_armed.exchange(false)) g_heardAt = when;
}

void afterMix(void*, Uint8* stream, int len) {
    if (firstLoud(stream, len) >= 0) heardAt(nowMicros());
}

// The disk driver's output, read as the driver writes it. The driver writes
// through a stdio buffer, which hands on several of the device's buffers at
// once, when the buffer after the last of them is taken: each was taken one
// device period (`periodMicros`, the driver's pace) after the one before.
void readDevice(const std::string& fifo, std::int64_t periodMicros) {
    int fd = open(fifo.c_str(), O_RDONLY);
    if (fd < 0) return;
    Uint8 buf[1 << 16];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) {
        const std::int64_t now = nowMicros();
        const int len = int(n & ~ssize_t(1)), loud = firstLoud(buf, len), bufferBytes = g_bufferBytes;
        if (loud < 0) continue;
        const int endOfItsBuffer = (loud * 2 / bufferBytes + 1) * bufferBytes;
        heardAt(now - (std::max(0, len - endOfItsBuffer) / bufferBytes + 1) * periodMicros);
    }
    close(fd);
}

using bench::turnFor;

void touchToSound(desktop::DesktopBackend& backend, const std::string& where) {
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
    bench::report("touch to sound, median of 200 touches, " + where, ms[ms.size() / 2], 25);
    bench::report("touch to sound, worst of 200 touches, " + where, ms.back(), 25);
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

// The book on one audio driver, in a child process of its own.
void onDriver(const std::string& driver, bool alsoPlay) {
    std::fflush(stdout);
    pid_t pid = fork();
    if (pid != 0) {
        waitpid(pid, nullptr, 0);
        return;
    }
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    std::string fifo;
    std::thread device;
    if (driver == "disk") {
        fifo = (fs::temp_directory_path() / ("lumobook-sound-bench-" + std::to_string(getpid()))).string();
        if (mkfifo(fifo.c_str(), 0600) != 0) {
            std::printf("cannot make %s\n", fifo.c_str());
            _exit(1);
        }
        setenv("SDL_DISKAUDIOFILE", fifo.c_str(), 1);
        // The driver's pace: one buffer every so many whole milliseconds.
        constexpr int kPeriodMs = desktop::SdlMixerSound::kBufferSamples * 1000 / 44100;
        setenv("SDL_DISKAUDIODELAY", std::to_string(kPeriodMs).c_str(), 1);
        device = std::thread(readDevice, fifo, std::int64_t(kPeriodMs) * 1000);
    }
    {
        desktop::DesktopOptions options;
        options.assetRoot = fs::path(LUMO_SOURCE_DIR) / "assets";
        std::shared_ptr<book::Book> theBook;
        desktop::DesktopBackend backend(options, [&](engine::Runtime& rt) {
            theBook = std::make_shared<book::Book>(rt, options.assetRoot);
        });
        if (!backend.sound().hasDevice()) {
            std::printf("no audio device on the %s driver\n", driver.c_str());
            _exit(1);
        }
        int freq = 0, chans = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &chans);
        g_bufferBytes = desktop::SdlMixerSound::kBufferSamples * chans * int(SDL_AUDIO_BITSIZE(format) / 8);
        std::printf("%s driver: %d Hz, %d channels, buffers of %d samples (%.1f ms)%s\n", driver.c_str(), freq, chans,
                    desktop::SdlMixerSound::kBufferSamples, desktop::SdlMixerSound::kBufferSamples * 1000.0 / freq,
                    driver == "disk" ? ", taken one at a time as the device plays them" : "");
        if (driver != "disk") Mix_SetPostMix(afterMix, nullptr);
        // The menu, with every sound of the bank decoded.
        turnFor(backend, 6000);
        touchToSound(backend, driver == "disk" ? "to the device (disk driver)" : "to the mixer (dummy driver)");
        if (alsoPlay) {
            auto sound = backend.sound().load("soundAS/lapinNormal.mp3");
            while (sound->state() == engine::Sound::State::Loading) backend.turn(5);
            for (int channels : {16, 100}) playWhileBusy(backend, sound, channels);
        }
        Mix_SetPostMix(nullptr, nullptr);
    }
    if (device.joinable()) device.join();
    if (!fifo.empty()) unlink(fifo.c_str());
    std::fflush(stdout);
    _exit(0);
}

}  // namespace

int main() {
    testsupport::XvfbServer xvfb;
    if (!xvfb.running()) {
        std::printf("Xvfb did not start\n");
        return 1;
    }
    onDriver("dummy", true);
    onDriver("disk", false);
    return 0;
}
