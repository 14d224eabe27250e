/*
 * Keeps sounds as records timed on the runtime's clock, without producing any audio. load() posts
 * finishLoad(), which finds the file's length and marks the sound ready or failed; start() writes
 * a record for each play and either begins it at once, leaves it waiting for finishLoad(), or ends
 * it if the sound has failed. begin() sets a timer for the play's end, and end() closes the
 * record. channels_ holds the waiting and playing channels, while plays_ keeps the record of each
 * play, including those that have ended.
 */
#include "backends/headless/HeadlessSound.hpp"

#include <algorithm>

#include "backends/common/SoundLength.hpp"
#include "engine/runtime/Runtime.hpp"

namespace headless {

using engine::Runtime;

// One play of a sound, moving from Waiting to Playing to Ended, or straight from Waiting to Ended.
// It refers to its record by index, which stays valid as plays_ grows.
class HeadlessSound::Channel : public engine::SoundChannel {
public:
    Channel(HeadlessSound& owner, std::shared_ptr<engine::Sound> sound, size_t record)
        : engine::SoundChannel(sound->path()), owner_(owner), sound_(std::move(sound)), record_(record) {}

    void stop() override {
        if (state_ == State::Ended) return;
        owner_.end(*this, true);
    }
    bool playing() const override { return state_ != State::Ended; }

    enum class State { Waiting, Playing, Ended };
    HeadlessSound& owner_;
    std::shared_ptr<engine::Sound> sound_;
    size_t record_;
    State state_ = State::Waiting;
};

HeadlessSound::HeadlessSound(std::filesystem::path assetRoot) : root_(std::move(assetRoot)) {}

std::shared_ptr<engine::Sound> HeadlessSound::load(const std::string& path) {
    auto sound = std::make_shared<engine::Sound>(path);
    loadOrder_.push_back(path);
    // The task holds the sound, so it is settled even if the caller has let go of it.
    if (auto* rt = Runtime::current()) rt->post([this, sound] { finishLoad(sound); });
    return sound;
}

void HeadlessSound::finishLoad(const std::shared_ptr<engine::Sound>& sound) {
    const std::string& path = sound->path();
    auto known = lengths_.find(path);
    // A failure is remembered too, as -1, so the file is not read again for this path until
    // forget() is called.
    if (known == lengths_.end())
        known = lengths_.emplace(path, backends::soundLengthMs(root_ / path).value_or(-1)).first;
    bool ok = known->second > 0 && !failing_.count(path);
    if (ok) sound->markReady(known->second);
    else sound->markFailed();
    // An empty or broken file would otherwise only be heard as silence.
    if (!ok && reportedFailures_.insert(path).second)
        if (auto* rt = Runtime::current()) rt->log("sound did not load: " + (root_ / path).string());
    auto waiting = channels_;
    for (auto& ch : waiting) {
        // Compares the sound objects, not their paths: two loads of one path settle separately,
        // each with its own waiting plays.
        if (ch->sound_ != sound || ch->state_ != Channel::State::Waiting) continue;
        if (ok) begin(*ch);
        else {
            plays_[ch->record_].silent = true;
            // Ended here without end(), so no SoundComplete is sent and the record gets no end
            // time.
            ch->state_ = Channel::State::Ended;
        }
    }
    std::erase_if(channels_, [](const auto& c) { return c->state_ == Channel::State::Ended; });
}

std::shared_ptr<engine::SoundChannel> HeadlessSound::play(const std::shared_ptr<engine::Sound>& sound,
                                                          double volume, int loops) {
    return start(sound, volume, loops, false);
}

std::shared_ptr<engine::SoundChannel> HeadlessSound::playVoice(const std::shared_ptr<engine::Sound>& sound) {
    return start(sound, 1.0, 0, true);
}

// Clearing the reported failure as well lets a file that still does not load be logged once more.
// Sounds already handed out keep their state.
void HeadlessSound::forget(const std::string& path) {
    lengths_.erase(path);
    reportedFailures_.erase(path);
}

bool HeadlessSound::voicePlaying() const {
    return std::any_of(channels_.begin(), channels_.end(), [this](const auto& c) {
        return c->state_ == Channel::State::Playing && plays_[c->record_].voice;
    });
}

std::shared_ptr<engine::SoundChannel> HeadlessSound::start(const std::shared_ptr<engine::Sound>& sound, double volume,
                                                           int loops, bool voice) {
    if (!sound) return nullptr;
    auto* rt = Runtime::current();
    SoundPlay rec;
    // Channel numbers start at 1, one above the record's index in plays_.
    rec.channel = static_cast<int>(plays_.size()) + 1;
    rec.path = sound->path();
    rec.volume = volume;
    rec.loops = loops;
    rec.voice = voice;
    rec.requestedMs = rt ? rt->nowMs() : 0;
    plays_.push_back(rec);
    auto ch = std::make_shared<Channel>(*this, sound, plays_.size() - 1);
    if (sound->state() == engine::Sound::State::Failed) {
        plays_.back().silent = true;
        ch->state_ = Channel::State::Ended;
        return ch;
    }
    channels_.push_back(ch);
    if (sound->state() == engine::Sound::State::Ready) begin(*ch);
    return ch;
}

void HeadlessSound::begin(Channel& ch) {
    auto* rt = Runtime::current();
    if (!rt) return;
    ch.state_ = Channel::State::Playing;
    SoundPlay& rec = plays_[ch.record_];
    rec.startMs = rt->nowMs();
    // Decided once, as the play begins: a voice that starts later does not mark effects already
    // playing.
    rec.ducked = !rec.voice && voicePlaying();
    // A negative loop count sets no timer, so the play lasts until it is stopped.
    if (rec.loops < 0) return;
    // Loops are repeats after the first pass: 1500 ms with 2 loops lasts 4500 ms.
    double length = ch.sound_->lengthMs() * (rec.loops + 1);
    // The timer does not keep the channel alive, and does nothing if the play was stopped before
    // it fires.
    std::weak_ptr<engine::SoundChannel> weak = ch.shared_from_this();
    rt->runAt(rt->nowMicros() + static_cast<std::int64_t>(length * 1000.0), [this, weak] {
        auto c = std::static_pointer_cast<Channel>(weak.lock());
        if (c && c->state_ == Channel::State::Playing) end(*c, false);
    });
}

void HeadlessSound::end(Channel& ch, bool stopped) {
    auto* rt = Runtime::current();
    // channels_ may hold the last reference, and the channel must outlive its removal there to
    // dispatch the event below.
    auto keep = std::static_pointer_cast<Channel>(ch.shared_from_this());
    bool wasPlaying = ch.state_ == Channel::State::Playing;
    ch.state_ = Channel::State::Ended;
    SoundPlay& rec = plays_[ch.record_];
    rec.stopped = stopped;
    rec.endMs = rt ? rt->nowMs() : 0;
    std::erase(channels_, keep);
    // Only a play that ran its full length reports completion. By now it is marked Ended and off
    // the list, so a listener calling stop() on it changes nothing.
    if (!stopped && wasPlaying) {
        engine::Event e(engine::events::SoundComplete);
        ch.dispatch(e);
    }
}

void HeadlessSound::stopAll() {
    ++stopAllCount_;
    // end() erases from channels_, which would upset a loop running over the list itself.
    auto live = channels_;
    for (auto& ch : live)
        if (ch->state_ != Channel::State::Ended) end(*ch, true);
}

}  // namespace headless
