#pragma once

#include <vector>

namespace book {

// A take of a reading as it is recorded: cut at a length fit for a page, and
// kept from the first sound heard on (with a breath before it).
class VoiceTake {
public:
    static constexpr double kLongestSeconds = 60;
    // Below this a sample is silence (about -34 dB).
    static constexpr float kSilence = 0.02f;
    static constexpr double kLeadSeconds = 0.1;

    explicit VoiceTake(int sampleRate) : rate_(sampleRate) {}

    void add(const std::vector<float>& samples);
    // True once the take has reached its longest.
    bool full() const;
    // The samples from shortly before the first sound; empty when nothing was heard.
    std::vector<float> trimmed() const;
    int sampleRate() const { return rate_; }

private:
    int rate_;
    std::vector<float> samples_;
};

}  // namespace book
