/*
 * Gathers samples up to a fixed length and hands them back without the silence at the start;
 * silence at the end stays.
 */
#include "book/voices/VoiceTake.hpp"

#include <algorithm>
#include <cmath>

namespace book {

namespace {
size_t longest(int rate) { return size_t(VoiceTake::kLongestSeconds * rate); }
}  // namespace

void VoiceTake::add(const std::vector<float>& samples) {
    // The inner minimum keeps the unsigned subtraction from wrapping. In a full take room is 0 and
    // new samples are dropped.
    const size_t room = longest(rate_) - std::min(longest(rate_), samples_.size());
    samples_.insert(samples_.end(), samples.begin(), samples.begin() + long(std::min(room, samples.size())));
}

bool VoiceTake::full() const { return samples_.size() >= longest(rate_); }

std::vector<float> VoiceTake::trimmed() const {
    auto first = std::find_if(samples_.begin(), samples_.end(), [](float s) { return std::fabs(s) > kSilence; });
    if (first == samples_.end()) return {};
    const auto lead = long(kLeadSeconds * rate_);
    // At 16000 samples a second the lead is 1600; a first sound at sample 1000 simply starts the
    // result at 0.
    auto from = first - std::min(lead, long(first - samples_.begin()));
    return {from, samples_.end()};
}

}  // namespace book
