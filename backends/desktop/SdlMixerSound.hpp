#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/services/Sound.hpp"

struct Mix_Chunk;
namespace engine {
class Runtime;
}

namespace desktop {

// Sound through SDL_mixer. Files are decoded on a loader thread, one at a
// time, so no call on the application thread ever waits for a file. SDL_mixer
// reports a finished channel on its audio thread, where nothing else may be
// done; the report is only pushed onto the SDL event queue and handled on the
// application thread by finish().
//
// Without an audio device the service is silent but keeps time: files are
// still read for their length and channels end when they would have.
//
// Decoding waits for beginDecoding(): a book asks for all its sounds at
// start, and the first frame on screen should not wait for them.
//
// Only the samples of the sounds played or loaded last are kept, a few
// megabytes of them (a screen's sounds and the shell's); the others keep
// their length and are read and decoded again, on the loader thread before
// anything else, when they are next played.
class SdlMixerSound : public engine::SoundService {
public:
    // Samples per mixing buffer: a sound started by a touch waits for the
    // next buffer, and the device plays each buffer after the one before,
    // so the smaller, the sooner it is heard (512 at 44.1 kHz: 11.6 ms).
    static constexpr int kBufferSamples = 512;

    // `wakeEvent`: an SDL event type that wakes the main loop after the
    // loader has posted work to the runtime.
    SdlMixerSound(std::filesystem::path assetRoot, std::uint32_t wakeEvent);
    ~SdlMixerSound() override;
    SdlMixerSound(const SdlMixerSound&) = delete;
    SdlMixerSound& operator=(const SdlMixerSound&) = delete;

    std::shared_ptr<engine::Sound> load(const std::string& path) override;
    std::shared_ptr<engine::SoundChannel> play(const std::shared_ptr<engine::Sound>& sound, double volume,
                                               int loops) override;
    std::shared_ptr<engine::SoundChannel> playVoice(const std::shared_ptr<engine::Sound>& sound) override;
    void forget(const std::string& path) override;
    void stopAll() override;

    // Lets the loader decode what was asked for so far and what comes later.
    void beginDecoding();
    bool hasDevice() const { return device_; }
    // The SDL event type of a finished channel; the main loop hands those to finish().
    std::uint32_t finishedEvent() const { return finishedEvent_; }
    void finish(const SDL_Event& event);
    // Ends the loader and closes the device; the runtime must still exist.
    void shutdown();

private:
    class Channel;
    friend class Channel;
    struct Request {
        std::string path;
        engine::Runtime* runtime = nullptr;
    };
    struct Decoded {
        Mix_Chunk* chunk = nullptr;  // null once its samples are let go
        double lengthMs = -1;        // < 0: the file does not decode
        std::uint64_t lastUse = 0;
    };

    void loaderLoop();
    Decoded decode(const std::string& path) const;
    void loaded(const std::string& path, Decoded decoded);
    void settle(const std::shared_ptr<engine::Sound>& sound, const Decoded& decoded);
    std::shared_ptr<engine::SoundChannel> begin(const std::shared_ptr<engine::Sound>& sound, double volume, int loops,
                                                bool voice);
    void start(const std::shared_ptr<Channel>& channel);
    // Asks the loader for a sound's samples again, ahead of what it was given before.
    void decodeAgain(const std::string& path);
    // Lets go of the samples of sounds played longest ago that no channel
    // holds, until those kept are within their budget.
    void keepSamplesUnder(std::size_t bytes);
    bool heldByAChannel(const std::string& path) const;
    void freeChunk(Mix_Chunk* chunk);
    // Every playing channel at its volume: the effects a little softer while a voice plays.
    void applyVolumes();
    bool speaking() const;
    static int mixVolume(const Channel& channel, bool speaking);
    void halt(Channel& channel);
    int freeMixChannel();

    std::filesystem::path root_;
    std::uint32_t wakeEvent_;
    std::uint32_t finishedEvent_ = 0;
    bool device_ = false;

    // Application thread only.
    std::map<std::string, Decoded> decoded_;
    std::map<std::string, std::vector<std::shared_ptr<engine::Sound>>> loading_;
    std::vector<std::shared_ptr<Channel>> waiting_;         // plays of sounds still loading
    std::vector<std::shared_ptr<Channel>> mixChannels_;     // by SDL_mixer channel, while it is ours
    std::vector<std::shared_ptr<Channel>> timed_;           // silent plays that will end
    std::uint64_t nextSerial_ = 1;
    std::uint64_t useClock_ = 0;
    std::size_t keptBytes_ = 0;      // samples of the chunks in decoded_
    std::vector<std::string> decodingAgain_;

    // Shared with the loader thread.
    mutable std::mutex mutex_;
    std::vector<Mix_Chunk*> chunks_;  // every decoded sound, freed at shutdown (guarded by mutex_)
    std::condition_variable wake_;
    std::deque<Request> queue_;
    bool decoding_ = false;
    bool quit_ = false;
    std::thread loader_;
};

}  // namespace desktop
