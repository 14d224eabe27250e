#pragma once

#include <SDL.h>

#include <mutex>
#include <string>
#include <vector>

#include "engine/services/Voices.hpp"

namespace desktop {

// The default capture device through SDL, opened for a take and closed after
// it. SDL hands the samples over on its audio thread; they wait under a lock
// until the application thread collects them.
class SdlMicrophone : public engine::Microphone {
public:
    static constexpr int kSampleRate = 22050;

    SdlMicrophone() = default;
    ~SdlMicrophone() override;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    bool start(std::string& error) override;
    std::vector<float> collect() override;
    bool lost() const override;
    void stop() override;
    int sampleRate() const override { return kSampleRate; }

private:
    static void captured(void* self, Uint8* bytes, int length);

    SDL_AudioDeviceID device_ = 0;
    bool audioStarted_ = false;
    std::mutex mutex_;
    std::vector<float> pending_;  // guarded by mutex_
};

}  // namespace desktop
