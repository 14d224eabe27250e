#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/Voices.hpp"

namespace headless {

// A microphone that hears a recording: raw signed 16-bit little-endian mono
// samples at sampleRate (the form a sound card's capture gives), one sample
// for each moment of the clock, then silence. It can be unplugged in the
// middle of a take after a given time.
class FileMicrophone : public engine::Microphone {
public:
    static constexpr int kSampleRate = 22050;

    // An empty file: the device has no microphone. `nowMs` reads the clock.
    FileMicrophone(std::filesystem::path file, std::function<double()> nowMs, double unplugAfterMs = -1);

    bool start(std::string& error) override;
    std::vector<float> collect() override;
    bool lost() const override;
    void stop() override;
    int sampleRate() const override { return kSampleRate; }

private:
    std::filesystem::path file_;
    std::function<double()> nowMs_;
    double unplugAfterMs_;
    std::vector<float> recording_;
    bool running_ = false;
    double startMs_ = 0;
    size_t heard_ = 0;  // samples handed out since the take began
};

}  // namespace headless
