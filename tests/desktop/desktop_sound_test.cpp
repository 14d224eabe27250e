/*
 * Plays real sounds through SDL_mixer and judges them by the raw samples that end up in the
 * fixture's audio file. A test notes the file's length just before a play and later looks at what
 * was written from there on. Loading and the end of a sound are both reported while the main loop
 * turns, so each step waits on a condition. Further tests cover channels that wait, loop or are
 * stopped, samples that are decoded again, and running with no audio device.
 */
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <cstring>
#include <thread>
#include <fstream>
#include <vector>

#include "engine/runtime/Runtime.hpp"
#include "engine/services/Sound.hpp"
#include "tests/desktop/DesktopFixture.hpp"

namespace {

// Reads the file as 16-bit samples in the machine's own byte order, with the channels interleaved.
// An odd last byte, from a write still under way, is dropped by the division; a file that can't be
// opened gives an empty list.
std::vector<std::int16_t> samples(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> out(bytes.size() / 2);
    std::memcpy(out.data(), bytes.data(), out.size() * 2);
    return out;
}

TEST_F(DesktopTest, PlayedMp3IsHeardWhenPlayedAndEndsOnTheMainThread) {
    auto& backend = open();
    engine::SoundService& sound = backend.sound();
    ASSERT_TRUE(backend.sound().hasDevice());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_TRUE(Mix_QuerySpec(&freq, &format, &channels));
    // The samples are read back as native 16-bit numbers, so in another format the checks below
    // would mean nothing.
    ASSERT_EQ(format, AUDIO_S16SYS);

    auto clip = sound.load("soundAS/MainStarWin.mp3");
    // Waits for the end of loading, not for success, so a failed load is reported at once by the
    // next line and does not use up the wait.
    ASSERT_TRUE(turnUntil([&] { return clip->state() != engine::Sound::State::Loading; }));
    ASSERT_EQ(clip->state(), engine::Sound::State::Ready);
    // SDL_mixer's decoder may leave off a frame or two of the tail.
    EXPECT_NEAR(clip->lengthMs(), 1437, 100);

    // Let silence reach the file first, then note where the output is.
    backend.turn(100);
    backend.turn(100);
    // Two bytes a sample turns the file's size into an index into the samples read back later,
    // counted over all channels together.
    std::size_t playedAt = std::filesystem::file_size(audioFile_) / 2;
    auto channel = sound.play(clip, 0.8, 0);
    std::thread::id endedOn;
    channel->addListener(engine::events::SoundComplete, engine::Handler::keyed(channel.get(), "end", [&](engine::Event&) {
        // The loop is turned by this thread. A handler called straight from SDL's audio thread
        // would record another id.
        endedOn = std::this_thread::get_id();
    }));
    ASSERT_TRUE(turnUntil([&] { return !channel->playing(); }, 4));
    EXPECT_EQ(endedOn, std::this_thread::get_id());

    auto pcm = samples(audioFile_);
    ASSERT_GT(pcm.size(), playedAt);
    std::size_t firstSound = playedAt;
    while (firstSound < pcm.size() && pcm[firstSound] == 0) ++firstSound;
    // Confirms that the noted position really lies before the sound; otherwise the delay measured
    // from it would be too short.
    for (std::size_t i = 0; i < playedAt; ++i) ASSERT_EQ(pcm[i], 0) << "sound before the play, sample " << i;
    // Heard within a few mixer buffers of the play.
    double lateMs = double(firstSound - playedAt) / channels / freq * 1000.0;
    EXPECT_LT(lateMs, 150.0);
    std::size_t loud = 0;
    // Even a loud wave passes through zero, and such samples are not counted. That is why the bar
    // is 1000 ms for a sound of about 1437.
    for (std::size_t i = firstSound; i < pcm.size(); ++i) loud += pcm[i] != 0;
    EXPECT_GT(double(loud) / channels / freq * 1000.0, 1000.0);  // most of its 1.4 s
}

TEST_F(DesktopTest, PlayBeforeLoadStartsLaterAndStoppedChannelsSendNoEnd) {
    auto& backend = open();
    engine::SoundService& sound = backend.sound();
    auto star = sound.load("soundAS/MainStarWin.mp3");
    auto early = sound.play(star, 1.0, -1);  // not loaded yet: starts when it is
    // A channel waiting for its sound already counts as playing.
    EXPECT_TRUE(early->playing());
    auto pop = sound.load("soundAS/pop.mp3");
    auto missing = sound.load("soundAS/no-such-sound.mp3");
    bool failed = false;
    missing->addListener(engine::events::LoadFailed,
                         engine::Handler::keyed(missing.get(), "failed", [&](engine::Event&) { failed = true; }));
    // Both outcomes are needed below: the failure, to show that a missing sound gives a channel
    // that isn't playing, and the ready pop for the many plays.
    ASSERT_TRUE(turnUntil([&] { return failed && pop->state() == engine::Sound::State::Ready; }));
    EXPECT_FALSE(sound.play(missing)->playing());

    int ends = 0;
    std::vector<std::shared_ptr<engine::SoundChannel>> pops;
    for (int i = 0; i < 80; ++i) {  // more than the mixer's first channels
        pops.push_back(sound.play(pop, 0.5));
        pops.back()->addListener(engine::events::SoundComplete,
                                 engine::Handler::keyed(&ends, "end", [&](engine::Event&) { ++ends; }));
    }
    pops[0]->stop();
    EXPECT_FALSE(pops[0]->playing());
    // Of the 80 plays one was stopped by hand and must send no end, which leaves 79.
    ASSERT_TRUE(turnUntil([&] { return ends == 79; }));
    EXPECT_TRUE(early->playing());  // loops forever
    sound.stopAll();
    EXPECT_FALSE(early->playing());
    // Gives a late end, from the loop that stopAll() cut off or from the stopped pop, time to show
    // up before the count is checked again.
    backend.turn(200);
    EXPECT_EQ(ends, 79);
}

// All of the book's sounds decoded take far more than the samples kept: the
// first loaded are let go, but a playing one stays whole, and one let go is
// decoded again when played.
TEST_F(DesktopTest, SamplesLetGoAreDecodedAgainWhenPlayedAndPlayingOnesStay) {
    auto& backend = open();
    engine::SoundService& sound = backend.sound();
    ASSERT_TRUE(backend.sound().hasDevice());
    auto star = sound.load("soundAS/MainStarWin.mp3");
    auto intro = sound.load("soundAS/intro.mp3");
    // Started before the rest are loaded and looped without end, so it is in use all the while the
    // others compete for room.
    auto loop = sound.play(intro, 0.3, -1);
    std::vector<std::shared_ptr<engine::Sound>> all;
    for (auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LUMO_SOURCE_DIR) / "assets/soundAS"))
        if (entry.path().extension() == ".mp3") all.push_back(sound.load("soundAS/" + entry.path().filename().string()));
    ASSERT_GT(all.size(), 100u);
    ASSERT_TRUE(turnUntil([&] {
        // A sound that failed to load counts as finished here too; the wait is only for the
        // decoding to settle.
        return std::none_of(all.begin(), all.end(), [](auto& s) { return s->state() == engine::Sound::State::Loading; });
    }, 20));
    // Letting samples go does not show in the state: the sound stays Ready and can be played
    // without loading it anew.
    EXPECT_EQ(star->state(), engine::Sound::State::Ready);
    EXPECT_TRUE(loop->playing());
    sound.stopAll();

    // Silence first, then the star, decoded again, heard for most of its 1.4 s.
    backend.turn(100);
    backend.turn(100);
    std::size_t playedAt = std::filesystem::file_size(audioFile_) / 2;
    auto again = sound.play(star, 1.0, 0);
    EXPECT_TRUE(again->playing());
    bool ended = false;
    again->addListener(engine::events::SoundComplete,
                       engine::Handler::keyed(again.get(), "end", [&](engine::Event&) { ended = true; }));
    ASSERT_TRUE(turnUntil([&] { return ended; }, 4));
    auto pcm = samples(audioFile_);
    ASSERT_GT(pcm.size(), playedAt);
    std::size_t loud = 0;
    for (std::size_t i = playedAt; i < pcm.size(); ++i) loud += pcm[i] != 0;
    EXPECT_GT(double(loud) / 44100 * 1000.0, 1000.0);
}

}  // namespace

namespace {

TEST_F(DesktopTest, WithoutAudioDeviceSoundsAreSilentButKeepTime) {
    // Set before open(), because SDL picks its audio driver when audio is started. With a name it
    // doesn't know, no device can be opened.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto& backend = open();
    ASSERT_FALSE(backend.sound().hasDevice());
    engine::SoundService& sound = backend.sound();
    auto pop = sound.load("soundAS/pop.mp3");
    auto channel = sound.play(pop, 1.0, 1);  // twice its length
    bool ended = false;
    channel->addListener(engine::events::SoundComplete,
                         engine::Handler::keyed(channel.get(), "end", [&](engine::Event&) { ended = true; }));
    ASSERT_TRUE(turnUntil([&] { return ended; }));
    EXPECT_EQ(pop->state(), engine::Sound::State::Ready);
    // The clock also ran while the sound was loading, so twice the length is only a lower bound.
    // An end sent too early would fall below it.
    EXPECT_GE(backend.runtime().nowMs(), 2 * pop->lengthMs());
    EXPECT_FALSE(channel->playing());
}

}  // namespace
