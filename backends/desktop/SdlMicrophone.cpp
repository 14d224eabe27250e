/*
 * Records from the default capture device and turns its 16-bit samples into floats. start() opens
 * the device, captured() fills pending_ as sound arrives, and collect() empties it. Samples not
 * yet collected survive stop(), until the next start() clears them.
 */
#include "backends/desktop/SdlMicrophone.hpp"

#include <cstring>

namespace desktop {

SdlMicrophone::~SdlMicrophone() { stop(); }

bool SdlMicrophone::start(std::string& error) {
    stop();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no sound system: ") + SDL_GetError();
        return false;
    }
    // Set before the device is opened, so that stop() also gives the audio subsystem back when
    // opening fails.
    audioStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_S16LSB;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &SdlMicrophone::captured;
    want.userdata = this;
    SDL_AudioSpec have{};
    // SDL converts from whatever the device gives, so the samples are always these.
    device_ = SDL_OpenAudioDevice(nullptr, 1, &want, &have, 0);
    if (device_ == 0) {
        error = std::string("no microphone: ") + SDL_GetError();
        stop();
        return false;
    }
    {
        // The device opens paused, so old samples are gone before the first new one arrives.
        std::lock_guard lock(mutex_);
        pending_.clear();
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlMicrophone::captured(void* self, Uint8* bytes, int length) {
    auto* mic = static_cast<SdlMicrophone*>(self);
    std::lock_guard lock(mic->mutex_);
    // Maps to -1.0 up to just under 1.0: -32768 gives -1.0 and 16384 gives 0.5.
    for (int i = 0; i + 1 < length; i += 2) {
        Uint16 raw;
        std::memcpy(&raw, bytes + i, sizeof raw);
        mic->pending_.push_back(float(Sint16(SDL_SwapLE16(raw))) / 32768.0f);
    }
}

std::vector<float> SdlMicrophone::collect() {
    std::lock_guard lock(mutex_);
    std::vector<float> out;
    out.swap(pending_);
    return out;
}

// A device that goes away is stopped by SDL.
bool SdlMicrophone::lost() const { return device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED; }

void SdlMicrophone::stop() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
}

}  // namespace desktop
