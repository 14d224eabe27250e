/*
 * Plays a recorded file as live microphone input. start() reads it whole and notes the time;
 * collect() then hands out the samples that have fallen due on the clock since the last call. Once
 * the unplug time has passed, lost() turns true and no further samples fall due.
 */
#include "backends/headless/FileMicrophone.hpp"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace headless {

FileMicrophone::FileMicrophone(std::filesystem::path file, std::function<double()> nowMs, double unplugAfterMs)
    : file_(std::move(file)), nowMs_(std::move(nowMs)), unplugAfterMs_(unplugAfterMs) {}

bool FileMicrophone::start(std::string& error) {
    if (file_.empty()) {
        error = "no microphone";
        return false;
    }
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        error = "cannot read the microphone's recording " + file_.string();
        return false;
    }
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    recording_.clear();
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Going through uint8_t keeps a negative char from spreading its sign over the other byte.
        // Bytes 00 80 make -32768, which becomes -1.0.
        auto v = std::int16_t(std::uint16_t(std::uint8_t(bytes[i])) | std::uint16_t(std::uint8_t(bytes[i + 1]) << 8));
        recording_.push_back(float(v) / 32768.0f);
    }
    running_ = true;
    startMs_ = nowMs_();
    heard_ = 0;
    return true;
}

bool FileMicrophone::lost() const { return running_ && unplugAfterMs_ >= 0 && nowMs_() - startMs_ >= unplugAfterMs_; }

std::vector<float> FileMicrophone::collect() {
    if (!running_) return {};
    double untilMs = nowMs_() - startMs_;
    if (unplugAfterMs_ >= 0) untilMs = std::min(untilMs, unplugAfterMs_);
    // Counted from the start of the take, so rounding never adds up: 10 ms makes 221 samples due,
    // 20 ms makes 441, and the second call gives 220.
    auto due = size_t(std::llround(untilMs * kSampleRate / 1000.0));
    std::vector<float> out;
    for (; heard_ < due; ++heard_) out.push_back(heard_ < recording_.size() ? recording_[heard_] : 0.0f);
    return out;
}

void FileMicrophone::stop() { running_ = false; }

}  // namespace headless
