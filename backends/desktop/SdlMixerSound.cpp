/*
 * Loads sounds on a loader thread and plays them through SDL_mixer, or times them silently when
 * there is no device. load() queues a path, the loader decodes it, and loaded() stores the result,
 * settles the waiting Sound objects and starts the plays held back for them. When a mixer channel
 * finishes, its callback pushes an event that finish() turns into SoundComplete. Decoded samples
 * are dropped by least recent use and decoded again on demand. mutex_ guards what the loader
 * shares: the queue, the chunk list and the two flags.
 */
#include "backends/desktop/SdlMixerSound.hpp"

#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "backends/common/SoundLength.hpp"
#include "backends/desktop/Mp3Chunk.hpp"
#include "backends/desktop/VorbisChunk.hpp"
#include "engine/core/FreeMemory.hpp"
#include "engine/runtime/Runtime.hpp"

namespace desktop {

using engine::Runtime;

namespace {

constexpr int kChannels = 128;
// The book's sounds are all mono: mixed and kept decoded in mono, they take
// half the memory, and SDL spreads them over the speakers.
constexpr int kMixChannels = 1;
// Bounds g_serials as well as the growth in freeMixChannel(), so each mixer channel in use has a
// serial slot.
constexpr int kMaxChannels = 512;
// Decoded samples kept (about 35 s of mono sound): more than a screen and
// the shell play, where all of the book's sounds take some 18 MB.
constexpr std::size_t kKeptSampleBytes = 3u << 20;

// What the audio-thread callback may touch: which play each channel holds and
// the event type to report with. SDL_mixer itself is process-wide too.
std::array<std::atomic<std::uint64_t>, kMaxChannels> g_serials{};
std::atomic<std::uint32_t> g_finishedEvent{0};

// SDL_mixer can call this on its audio thread, so it touches nothing but atomics and the event
// queue. The serial travels in data1 so that finish() can tell which play the report is about.
void onChannelFinished(int channel) {
    if (channel < 0 || channel >= kMaxChannels) return;
    SDL_Event e{};
    e.type = g_finishedEvent.load();
    e.user.code = channel;
    e.user.data1 = reinterpret_cast<void*>(static_cast<std::uintptr_t>(g_serials[size_t(channel)].load()));
    SDL_PushEvent(&e);
}

void log(const std::string& line) {
    if (auto* rt = Runtime::current()) rt->log(line);
}

}  // namespace

// One play of a sound. It waits while its samples are missing, and can go from Playing back to
// Waiting inside start() when they were dropped. Ended is final.
class SdlMixerSound::Channel : public engine::SoundChannel {
public:
    enum class State { Waiting, Playing, Ended };

    Channel(SdlMixerSound* owner, std::shared_ptr<engine::Sound> sound, double volume, int loops, bool voice,
            std::uint64_t serial)
        : engine::SoundChannel(sound->path()), owner_(owner), sound_(std::move(sound)), volume_(volume),
          loops_(loops), voice_(voice), serial_(serial) {}

    void stop() override {
        if (owner_) owner_->halt(*this);
        else state_ = State::Ended;
    }
    bool playing() const override { return state_ != State::Ended; }

    // Cleared by shutdown(), after which stop() just marks the play ended.
    SdlMixerSound* owner_;
    std::shared_ptr<engine::Sound> sound_;
    double volume_;
    int loops_;
    bool voice_;
    std::uint64_t serial_;
    State state_ = State::Waiting;
    // The mixer channel taken in start(); -1 before that, and for plays timed without a device.
    int mix_ = -1;
};

SdlMixerSound::SdlMixerSound(std::filesystem::path assetRoot, std::uint32_t wakeEvent)
    : root_(std::move(assetRoot)), wakeEvent_(wakeEvent), finishedEvent_(SDL_RegisterEvents(1)) {
    // Must be set before the callback is installed below, which reads it for its events.
    g_finishedEvent = finishedEvent_;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "No sound device (%s): the book plays without sound.\n", SDL_GetError());
    } else if ((Mix_Init(MIX_INIT_MP3) & MIX_INIT_MP3) == 0 ||
               Mix_OpenAudio(44100, AUDIO_S16SYS, kMixChannels, kBufferSamples) != 0) {
        std::fprintf(stderr, "No sound device (%s): the book plays without sound.\n", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        device_ = true;
        Mix_AllocateChannels(kChannels);
        mixChannels_.resize(kChannels);
        Mix_ChannelFinished(onChannelFinished);
    }
    // Started last, because decode() reads device_ on the loader thread without a lock.
    loader_ = std::thread([this] {
        loaderLoop();
        SDL_TLSCleanup();  // SDL's per-thread error text, on a thread SDL did not make
    });
}

SdlMixerSound::~SdlMixerSound() { shutdown(); }

// Safe to call twice: the destructor calls it again and finds quit_ set. The loader is joined
// before the chunks are freed, so none can be added meanwhile, and channels are halted before
// their samples go.
void SdlMixerSound::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (quit_) return;
        quit_ = true;
    }
    wake_.notify_all();
    loader_.join();
    auto detach = [](const std::shared_ptr<Channel>& c) {
        // Code outside may hold a channel longer than this object lives.
        if (c) c->owner_ = nullptr;
    };
    for (auto& c : waiting_) detach(c);
    for (auto& c : mixChannels_) detach(c);
    for (auto& c : timed_) detach(c);
    if (!device_) return;
    // Unhooked first, so the halt below reports no finished plays.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    // Every chunk the loader made, also those whose news never reached the
    // main thread before it stopped.
    for (Mix_Chunk* chunk : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns at once with a Sound that is settled later through the runtime's posted work. Without a
// current runtime nothing is queued and the Sound stays as it was made.
std::shared_ptr<engine::Sound> SdlMixerSound::load(const std::string& path) {
    auto sound = std::make_shared<engine::Sound>(path);
    auto* rt = Runtime::current();
    if (!rt) return sound;
    if (auto known = decoded_.find(path); known != decoded_.end()) {
        // settle() uses just the length in this copy, so it does no harm if the chunk is freed
        // before the post runs.
        rt->post([this, sound, d = known->second] { settle(sound, d); });
        return sound;
    }
    auto& waiting = loading_[path];
    waiting.push_back(sound);
    // Only the first request for a path is queued. Three loads before it is decoded make one
    // request, and loaded() settles all three sounds.
    if (waiting.size() == 1) {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back({path, rt});
        }
        wake_.notify_one();
    }
    return sound;
}

// Requests queued earlier stay put until this is called; further calls change nothing.
void SdlMixerSound::beginDecoding() {
    {
        std::lock_guard lock(mutex_);
        if (decoding_) return;
        decoding_ = true;
    }
    wake_.notify_one();
}

void SdlMixerSound::loaderLoop() {
    bool decodedSome = false;
    for (;;) {
        Request next;
        {
            std::unique_lock lock(mutex_);
            if (queue_.empty() && decodedSome) {
                // Decoding leaves its scratch memory in this thread's heap.
                decodedSome = false;
                // Unlocked so that load() need not wait for this. A request that arrives meanwhile
                // is seen by the wait's condition, which is checked before sleeping.
                lock.unlock();
                engine::returnFreeMemory();
                lock.lock();
            }
            wake_.wait(lock, [this] { return quit_ || (decoding_ && !queue_.empty()); });
            // Requests still queued at shutdown are dropped.
            if (quit_) return;
            next = std::move(queue_.front());
            queue_.pop_front();
        }
        Decoded d = decode(next.path);
        decodedSome = true;
        if (d.chunk) {
            std::lock_guard lock(mutex_);
            chunks_.push_back(d.chunk);
        }
        next.runtime->post([this, path = next.path, d] { loaded(path, d); });
        // Ends the main loop's wait for events, so the posted result is handled without delay.
        SDL_Event e{};
        e.type = wakeEvent_;
        SDL_PushEvent(&e);
    }
}

// Runs on the loader thread. Without a device it finds just the length, -1 when that cannot be
// told, so that plays can still be timed.
SdlMixerSound::Decoded SdlMixerSound::decode(const std::string& path) const {
    const auto file = root_ / path;
    Decoded d;
    if (!device_) {
        d.lengthMs = backends::soundLengthMs(file).value_or(-1);
        return d;
    }
    d.chunk = file.extension() == ".ogg" ? loadVorbisChunk(file) : loadMp3Chunk(file);
    if (!d.chunk) return d;
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Asks for the format in use, which can differ from the one requested. At 44100 Hz, 16-bit
    // mono, a second takes 88200 bytes, so a chunk of 176400 bytes lasts 2000 ms.
    Mix_QuerySpec(&freq, &format, &channels);
    double bytesPerSecond = double(freq) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    d.lengthMs = bytesPerSecond > 0 ? d.chunk->alen * 1000.0 / bytesPerSecond : 0;
    return d;
}

// Takes in the loader's result, for a first load and for a repeated decode alike. After a repeated
// decode loading_ usually has no sounds for the path, and the plays in waiting_ are what gets
// served.
void SdlMixerSound::loaded(const std::string& path, Decoded decoded) {
    auto& kept = decoded_[path];
    if (kept.chunk) {
        // Decoded again while it was still kept (forgotten and loaded anew).
        keptBytes_ -= kept.chunk->alen;
        if (!heldByAChannel(path)) freeChunk(kept.chunk);
    }
    decoded.lastUse = ++useClock_;
    kept = decoded;
    if (decoded.chunk) keptBytes_ += decoded.chunk->alen;
    std::erase(decodingAgain_, path);
    auto sounds = std::move(loading_[path]);
    loading_.erase(path);
    if (decoded.lengthMs <= 0) log("sound did not load: " + (root_ / path).string());
    for (auto& s : sounds) settle(s, decoded);
    // Plays that waited for the samples of a sound decoded again.
    auto waiting = waiting_;
    for (auto& ch : waiting) {
        if (ch->path() != path || ch->state_ != Channel::State::Waiting ||
            ch->sound_->state() != engine::Sound::State::Ready)
            continue;
        std::erase(waiting_, ch);
        if (decoded.chunk) start(ch);
        else ch->state_ = Channel::State::Ended;
    }
    // Comes last, so that plays started above already hold their samples and cannot lose them
    // here.
    keepSamplesUnder(kKeptSampleBytes);
}

// Asks once for samples that were dropped; decodingAgain_ remembers the path until loaded()
// removes it. The request goes to the front of the queue, ahead of sounds not yet decoded.
void SdlMixerSound::decodeAgain(const std::string& path) {
    if (std::find(decodingAgain_.begin(), decodingAgain_.end(), path) != decodingAgain_.end()) return;
    decodingAgain_.push_back(path);
    {
        std::lock_guard lock(mutex_);
        queue_.push_front({path, Runtime::current()});
    }
    wake_.notify_one();
}

// Also true for a play that has ended but whose slot finish() has not yet cleared, so its samples
// are kept until then.
bool SdlMixerSound::heldByAChannel(const std::string& path) const {
    return std::any_of(mixChannels_.begin(), mixChannels_.end(),
                       [&](const auto& c) { return c && c->sound_->path() == path; });
}

// Taken off the list first, or shutdown() would free the chunk a second time.
void SdlMixerSound::freeChunk(Mix_Chunk* chunk) {
    {
        std::lock_guard lock(mutex_);
        std::erase(chunks_, chunk);
    }
    Mix_FreeChunk(chunk);
}

// Frees the least recently used samples until the rest fit. With a limit of 3 MB, A of 2 MB last
// used at 5 and B of 1.5 MB at 7, A goes and 1.5 MB stay. Samples held by a channel are passed
// over, so the total can remain above the limit.
void SdlMixerSound::keepSamplesUnder(std::size_t bytes) {
    while (keptBytes_ > bytes) {
        Decoded* oldest = nullptr;
        for (auto& [path, d] : decoded_)
            if (d.chunk && (!oldest || d.lastUse < oldest->lastUse) && !heldByAChannel(path)) oldest = &d;
        if (!oldest) return;
        keptBytes_ -= oldest->chunk->alen;
        freeChunk(oldest->chunk);
        // The entry keeps its length; a known length with no chunk is how start() sees that it
        // must decode again.
        oldest->chunk = nullptr;
    }
}

// Marks the sound ready or failed, then starts or ends the plays begun while it was loading.
void SdlMixerSound::settle(const std::shared_ptr<engine::Sound>& sound, const Decoded& decoded) {
    bool ok = decoded.lengthMs > 0;
    if (ok) sound->markReady(decoded.lengthMs);
    else sound->markFailed();
    auto waiting = waiting_;
    for (auto& ch : waiting) {
        if (ch->sound_ != sound || ch->state_ != Channel::State::Waiting) continue;
        std::erase(waiting_, ch);
        if (ok) start(ch);
        else ch->state_ = Channel::State::Ended;
    }
}

std::shared_ptr<engine::SoundChannel> SdlMixerSound::play(const std::shared_ptr<engine::Sound>& sound,
                                                          double volume, int loops) {
    return begin(sound, volume, loops, false);
}

std::shared_ptr<engine::SoundChannel> SdlMixerSound::playVoice(const std::shared_ptr<engine::Sound>& sound) {
    return begin(sound, 1.0, 0, true);
}

// The channel returned may already have ended, when the sound failed or could not be started. A
// null sound gives null.
std::shared_ptr<engine::SoundChannel> SdlMixerSound::begin(const std::shared_ptr<engine::Sound>& sound, double volume,
                                                           int loops, bool voice) {
    if (!sound) return nullptr;
    auto ch = std::make_shared<Channel>(this, sound, std::clamp(volume, 0.0, 1.0), loops, voice, nextSerial_++);
    switch (sound->state()) {
    case engine::Sound::State::Failed: ch->state_ = Channel::State::Ended; break;
    case engine::Sound::State::Loading: waiting_.push_back(ch); break;
    case engine::Sound::State::Ready: start(ch); break;
    }
    return ch;
}

// Plays on a mixer channel, or by the clock without a device. If the samples were dropped, the
// play goes back to waiting_ and loaded() calls this again.
void SdlMixerSound::start(const std::shared_ptr<Channel>& ch) {
    ch->state_ = Channel::State::Playing;
    auto* rt = Runtime::current();
    if (!device_) {
        timed_.push_back(ch);
        // An endless play has no end to time; it stays in timed_ until it is stopped.
        if (ch->loops_ < 0 || !rt) return;
        // loops_ counts the repeats after the first pass: 1500 ms with 2 loops ends after 4500 ms.
        double ms = ch->sound_->lengthMs() * (ch->loops_ + 1);
        // Weak, so the timer does not keep a stopped play alive.
        std::weak_ptr<Channel> weak = ch;
        rt->runAt(rt->nowMicros() + std::llround(ms * 1000.0), [this, weak] {
            auto c = weak.lock();
            if (!c) return;
            std::erase(timed_, c);
            if (c->state_ != Channel::State::Playing) return;
            c->state_ = Channel::State::Ended;
            engine::Event e(engine::events::SoundComplete);
            c->dispatch(e);
        });
        return;
    }
    auto chunk = decoded_.find(ch->sound_->path());
    if (chunk != decoded_.end() && !chunk->second.chunk && chunk->second.lengthMs > 0 && rt) {
        ch->state_ = Channel::State::Waiting;
        waiting_.push_back(ch);
        decodeAgain(ch->sound_->path());
        return;
    }
    int mix = freeMixChannel();
    if (mix < 0 || chunk == decoded_.end() || !chunk->second.chunk) {
        log("no free sound channel for " + ch->path());
        ch->state_ = Channel::State::Ended;
        return;
    }
    chunk->second.lastUse = ++useClock_;
    // Stored before playing starts, because the finished callback may read it on another thread
    // soon after.
    g_serials[size_t(mix)] = ch->serial_;
    mixChannels_[size_t(mix)] = ch;
    ch->mix_ = mix;
    // The play already sits in its slot as Playing, so a voice counts itself in speaking().
    // Setting the volume first lets the sound begin at the right level.
    Mix_Volume(mix, mixVolume(*ch, speaking()));
    if (Mix_PlayChannel(mix, chunk->second.chunk, ch->loops_) < 0) {
        log("cannot play " + ch->path() + ": " + Mix_GetError());
        mixChannels_[size_t(mix)] = nullptr;
        ch->state_ = Channel::State::Ended;
    }
    // Turns the other channels down now that a voice is speaking.
    if (ch->voice_) applyVolumes();
}

// Drops the stored result, so the next load() of this path decodes the file anew.
void SdlMixerSound::forget(const std::string& path) {
    auto known = decoded_.find(path);
    if (known == decoded_.end()) return;
    Mix_Chunk* chunk = known->second.chunk;
    decoded_.erase(known);
    if (chunk) keptBytes_ -= chunk->alen;
    // A take recorded again and again would otherwise keep every old one;
    // one that a channel still holds stays with the others until shutdown.
    if (!chunk || heldByAChannel(path)) return;
    freeChunk(chunk);
}

bool SdlMixerSound::speaking() const {
    return std::any_of(mixChannels_.begin(), mixChannels_.end(),
                       [](const auto& c) { return c && c->voice_ && c->state_ == Channel::State::Playing; });
}

// A voice keeps its full volume, while other sounds are scaled by kVoiceDucking as long as one
// speaks. At volume 0.5 with no voice, the result is 64 of SDL_mixer's 128.
int SdlMixerSound::mixVolume(const Channel& ch, bool speaking) {
    double gain = ch.voice_ || !speaking ? 1.0 : engine::kVoiceDucking;
    return int(std::lround(ch.volume_ * gain * MIX_MAX_VOLUME));
}

void SdlMixerSound::applyVolumes() {
    const bool now = speaking();
    for (const auto& c : mixChannels_)
        if (c) Mix_Volume(c->mix_, mixVolume(*c, now));
}

// Gives the first empty slot, else doubles the channels: 128, 256, then 512. With all 512 taken it
// returns -1 and start() ends the play.
int SdlMixerSound::freeMixChannel() {
    for (size_t i = 0; i < mixChannels_.size(); ++i)
        if (!mixChannels_[i]) return int(i);
    if (mixChannels_.size() >= kMaxChannels) return -1;
    // Many overlapping plays: grow rather than cut one off.
    size_t first = mixChannels_.size();
    size_t grown = std::min<size_t>(first * 2, kMaxChannels);
    Mix_AllocateChannels(int(grown));
    mixChannels_.resize(grown);
    return int(first);
}

void SdlMixerSound::halt(Channel& ch) {
    auto state = ch.state_;
    // Marked before the mixer is halted, so finish() frees the slot without sending SoundComplete.
    ch.state_ = Channel::State::Ended;
    std::erase_if(timed_, [&ch](const auto& c) { return c.get() == &ch; });
    if (state == Channel::State::Waiting) {
        std::erase_if(waiting_, [&ch](const auto& c) { return c.get() == &ch; });
    } else if (state == Channel::State::Playing && ch.mix_ >= 0) {
        // Its slot stays taken until SDL_mixer's report of the halt comes back.
        Mix_HaltChannel(ch.mix_);
        // The ended voice no longer counts, so the other sounds come back up.
        if (ch.voice_) applyVolumes();
    }
}

void SdlMixerSound::finish(const SDL_Event& event) {
    auto mix = size_t(event.user.code);
    auto serial = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(event.user.data1));
    // A report counts only if the slot still holds the play with that serial; a late one is
    // ignored.
    if (mix >= mixChannels_.size() || !mixChannels_[mix] || mixChannels_[mix]->serial_ != serial) return;
    // The slot is emptied before the event is sent, so a listener that starts another sound can
    // use it.
    auto ch = std::move(mixChannels_[mix]);
    mixChannels_[mix] = nullptr;
    if (ch->state_ != Channel::State::Playing) return;
    ch->state_ = Channel::State::Ended;
    if (ch->voice_) applyVolumes();
    engine::Event e(engine::events::SoundComplete);
    ch->dispatch(e);
}

void SdlMixerSound::stopAll() {
    for (auto& c : waiting_) c->state_ = Channel::State::Ended;
    waiting_.clear();
    for (auto& c : timed_) c->state_ = Channel::State::Ended;
    timed_.clear();
    // The slots stay taken until finish() gets each channel's report. As the plays are already
    // Ended, none of them sends SoundComplete.
    for (auto& c : mixChannels_)
        if (c) c->state_ = Channel::State::Ended;
    if (device_) Mix_HaltChannel(-1);
}

}  // namespace desktop
