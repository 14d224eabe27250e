/*
 * Feeds a take with blocks of samples at one constant level and measures what is left after
 * trimming, as a count of samples divided by the rate. One test varies the silence and the level
 * before the sound, the other fills the take past its longest length.
 */
#include <gtest/gtest.h>

#include "book/voices/VoiceTake.hpp"

namespace {

constexpr int kRate = 8000;

std::vector<float> run(double seconds, float level) { return std::vector<float>(size_t(seconds * kRate), level); }

TEST(VoiceTake, KeepsFromABreathBeforeTheFirstSound) {
    struct Case {
        const char* what;
        double silence, sound;  // seconds of each, in that order
        float level;            // of the sound
        double kept;            // seconds the trimmed take lasts
    };
    constexpr float voice = 0.3f;
    // The lead is kept only as far as it was recorded. With 0.05 s of silence before 1 s of voice
    // there is less than a full lead, so all 1.05 s stay, which is 8400 samples at 8000 a second.
    const Case cases[] = {
        {"nothing heard", 3, 0, voice, 0},
        {"a quiet room is silence", 0, 2, book::VoiceTake::kSilence / 2, 0},
        {"half a second before the voice", 0.5, 2, voice, book::VoiceTake::kLeadSeconds + 2},
        {"a voice from the first moment", 0, 1.5, voice, 1.5},
        {"less silence than a breath", 0.05, 1, voice, 1.05},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        book::VoiceTake take(kRate);
        take.add(run(c.silence, 0.0f));
        take.add(run(c.sound, c.level));
        EXPECT_NEAR(double(take.trimmed().size()) / kRate, c.kept, 1.0 / kRate);
    }
}

TEST(VoiceTake, IsCutAtAMinute) {
    book::VoiceTake take(kRate);
    for (int second = 0; second < 59; ++second) take.add(run(1, 0.3f));
    EXPECT_FALSE(take.full());
    // From 59 s this block runs past the limit, so only a part of it is kept. The block after it
    // must add nothing, which the exact size below checks.
    take.add(run(5, 0.3f));
    EXPECT_TRUE(take.full());
    take.add(run(5, 0.3f));
    EXPECT_EQ(take.trimmed().size(), size_t(book::VoiceTake::kLongestSeconds * kRate));
}

}  // namespace
