/*
 * Plays sounds by keeping two sets of records in step through integer ids: decoded buffers and
 * source nodes in the page, Sound and Channel objects here. load() hands out a Sound at once, and
 * play() either starts a channel or leaves it waiting for that sound. The page answers through the
 * extern "C" functions at the end, which post to the runtime; loaded(), failed() and ended() then
 * move the states on. Reports carry only ids, so one that arrives after its sound or channel is
 * gone finds no entry and is ignored.
 */
#include "backends/web/WebSound.hpp"

#include <emscripten.h>

#include "backends/common/VorbisFile.hpp"
#include "engine/runtime/Runtime.hpp"

// The page's side: one AudioContext, decoded buffers and playing sources by
// id. The context starts suspended until the reader's first touch (the page
// resumes it then); files decode meanwhile. Every channel but a voice plays
// through `others`, which is softer while a voice speaks.
EM_JS(void, lumo_sound_init, (double ducking), {
    const context = new (window.AudioContext || window.webkitAudioContext)();
    const others = context.createGain();
    others.connect(context.destination);
    Module.lumoSound = {
        context,
        others,
        voices: 0,
        buffers: {},
        sources: {},
        voiceEnded(source) {
            // A stopped voice comes through here twice, from lumo_sound_stop and again from its
            // onended. The flag lets it be counted off only once.
            if (!source.lumoVoice) return;
            source.lumoVoice = false;
            if (--this.voices == 0) others.gain.setTargetAtTime(1, context.currentTime, 0.02);
        },
        voiceStarted(source) {
            source.lumoVoice = true;
            // Only the first voice lowers the others and only the last one raises them: with two
            // overlapping voices the count goes 0, 1, 2, 1, 0 and the gain changes at the first
            // and last step. The 0.02 s time constant makes the change a short glide instead of a
            // click.
            if (this.voices++ == 0) others.gain.setTargetAtTime(ducking, context.currentTime, 0.02);
        }
    };
});

// A status outside 2xx does not reject a fetch, so it is thrown by hand. The last handler then
// takes network, status and decoding failures alike. Durations come in seconds and are reported in
// milliseconds.
EM_JS(void, lumo_sound_load, (int id, const char* url), {
    const sound = Module.lumoSound;
    fetch(UTF8ToString(url))
        .then(response => { if (!response.ok) throw new Error(response.status); return response.arrayBuffer(); })
        .then(bytes => sound.context.decodeAudioData(bytes))
        .then(buffer => { sound.buffers[id] = buffer; Module._lumo_sound_loaded(id, buffer.duration * 1000); },
              () => Module._lumo_sound_failed(id));
});

// Mono samples the book has decoded itself.
EM_JS(void, lumo_sound_samples, (int id, const float* samples, int count, int rate), {
    const sound = Module.lumoSound;
    const buffer = sound.context.createBuffer(1, count, rate);
    buffer.copyToChannel(HEAPF32.subarray(samples >> 2, (samples >> 2) + count), 0);
    sound.buffers[id] = buffer;
    Module._lumo_sound_loaded(id, buffer.duration * 1000);
});

// A source already playing holds its own reference to the buffer and plays on.
EM_JS(void, lumo_sound_drop, (int id), {
    delete Module.lumoSound.buffers[id];
});

EM_JS(void, lumo_sound_play, (int soundId, int channelId, double volume, int loops, int voice), {
    const sound = Module.lumoSound;
    const buffer = sound.buffers[soundId];
    const source = sound.context.createBufferSource();
    const gain = sound.context.createGain();
    source.buffer = buffer;
    gain.gain.value = volume;
    source.connect(gain).connect(voice ? sound.context.destination : sound.others);
    if (voice) sound.voiceStarted(source);
    if (loops != 0) source.loop = true;
    source.onended = () => {
        sound.voiceEnded(source);
        if (!(channelId in sound.sources)) return;
        delete sound.sources[channelId];
        Module._lumo_sound_ended(channelId);
    };
    sound.sources[channelId] = source;
    source.start();
    if (loops > 0) source.stop(sound.context.currentTime + buffer.duration * (loops + 1));
});

// The entry goes before stop(), so the onended that follows finds no channel and reports no
// natural end. The voice is counted off here too, which lets the others rise without waiting for
// that event.
EM_JS(void, lumo_sound_stop, (int channelId), {
    const sound = Module.lumoSound;
    const source = sound.sources[channelId];
    if (!source) return;
    delete sound.sources[channelId];
    sound.voiceEnded(source);
    source.stop();
});

// What the page reports, below.
extern "C" void lumo_sound_failed(int id);

namespace web {

namespace {
// The page's reports carry no object pointer and find the service through this one; while it is
// null they are dropped.
WebSound* current = nullptr;
}

class WebSound::Channel : public engine::SoundChannel {
public:
    Channel(WebSound& owner, int id, int soundId, std::string path, double volume, int loops, bool voice)
        : SoundChannel(std::move(path)),
          owner_(owner),
          id_(id),
          soundId_(soundId),
          volume_(volume),
          loops_(loops),
          voice_(voice) {}
    // Only a playing channel has a source in the page. A waiting one is just marked Ended, which
    // makes loaded() pass over it. Neither case dispatches SoundComplete.
    void stop() override {
        if (state_ == State::Playing) lumo_sound_stop(id_);
        state_ = State::Ended;
        owner_.channels_.erase(id_);
    }
    bool playing() const override { return state_ != State::Ended; }

    enum class State { Waiting, Playing, Ended };
    WebSound& owner_;
    int id_, soundId_;
    double volume_;
    int loops_;
    bool voice_;
    State state_ = State::Waiting;
};

WebSound::WebSound(std::string urlRoot) : urlRoot_(std::move(urlRoot)) {
    lumo_sound_init(engine::kVoiceDucking);
    current = this;
}

WebSound::~WebSound() {
    stopAll();
    current = nullptr;
}

WebSound* WebSound::instance() { return current; }

std::shared_ptr<engine::Sound> WebSound::load(const std::string& path) {
    // A path keeps its id and Sound until forget(), even after a failure, so a second load() alone
    // does not try the file again.
    if (auto known = idsByPath_.find(path); known != idsByPath_.end()) return sounds_[known->second].sound;
    const int id = nextSound_++;
    idsByPath_[path] = id;
    auto sound = std::make_shared<engine::Sound>(path);
    sounds_[id].sound = sound;
    if (!path.starts_with('/')) {
        lumo_sound_load(id, (urlRoot_ + path).c_str());
        return sound;
    }
    // A file of the page's own (a family's reading), decoded here: every
    // browser plays what it gets.
    auto decoded = backends::decodeVorbis(path);
    // Both outcomes take the same posted route as a fetched file, so the caller holds the Sound
    // before it is marked ready or failed.
    if (decoded && !decoded->samples.empty())
        lumo_sound_samples(id, decoded->samples.data(), int(decoded->samples.size()), decoded->sampleRate);
    else
        lumo_sound_failed(id);
    return sound;
}

std::shared_ptr<engine::SoundChannel> WebSound::play(const std::shared_ptr<engine::Sound>& sound, double volume,
                                                      int loops) {
    return play(sound, volume, loops, false);
}

std::shared_ptr<engine::SoundChannel> WebSound::play(const std::shared_ptr<engine::Sound>& sound, double volume,
                                                      int loops, bool voice) {
    auto known = idsByPath_.find(sound->path());
    // Real ids start at 1, which leaves 0 for a path that was never loaded or has been forgotten.
    // Such a sound gives a channel that has already ended, not a null pointer.
    const int soundId = known == idsByPath_.end() ? 0 : known->second;
    auto channel = std::make_shared<Channel>(*this, nextChannel_++, soundId, sound->path(), volume, loops, voice);
    if (sound->state() == engine::Sound::State::Failed || soundId == 0) {
        channel->state_ = Channel::State::Ended;
        return channel;
    }
    // The map and the waiting list hold weak pointers, so the caller must keep the channel: one
    // released while waiting never starts, and one released while playing sounds on but dispatches
    // no SoundComplete.
    channels_[channel->id_] = channel;
    if (sound->state() == engine::Sound::State::Ready) start(*channel);
    else sounds_[soundId].waiting.push_back(channel);
    return channel;
}

std::shared_ptr<engine::SoundChannel> WebSound::playVoice(const std::shared_ptr<engine::Sound>& sound) {
    return play(sound, 1.0, 0, true);
}

void WebSound::forget(const std::string& path) {
    auto known = idsByPath_.find(path);
    if (known == idsByPath_.end()) return;
    // The waiting list goes with the entry, so channels still waiting for this file will not
    // start. A later load() of the path gets a new id.
    sounds_.erase(known->second);
    lumo_sound_drop(known->second);
    idsByPath_.erase(known);
}

void WebSound::start(Channel& channel) {
    channel.state_ = Channel::State::Playing;
    lumo_sound_play(channel.soundId_, channel.id_, channel.volume_, channel.loops_, channel.voice_);
}

void WebSound::stopAll() {
    // stop() erases the channel from channels_, which would break a loop over the map itself, so
    // the loop runs over a copy.
    auto live = channels_;
    for (auto& [id, weak] : live)
        if (auto channel = weak.lock()) channel->stop();
}

void WebSound::loaded(int soundId, double lengthMs) {
    auto it = sounds_.find(soundId);
    if (it == sounds_.end()) return;
    it->second.sound->markReady(lengthMs);
    // Taking the list out of the entry means a repeated report has nobody left to start. The state
    // check skips channels stopped while they waited.
    auto waiting = std::move(it->second.waiting);
    for (auto& weak : waiting)
        if (auto channel = weak.lock(); channel && channel->state_ == Channel::State::Waiting) start(*channel);
}

void WebSound::failed(int soundId) {
    auto it = sounds_.find(soundId);
    if (it == sounds_.end()) return;
    auto waiting = std::move(it->second.waiting);
    // stop() changes channels_ but not sounds_, so `it` still holds for markFailed() below.
    for (auto& weak : waiting)
        if (auto channel = weak.lock()) channel->stop();
    it->second.sound->markFailed();
}

void WebSound::ended(int channelId) {
    auto it = channels_.find(channelId);
    if (it == channels_.end()) return;
    auto channel = it->second.lock();
    // The entry is erased before the event goes out, so a listener may play or stop sounds freely,
    // while the local pointer keeps the channel alive through the dispatch. A channel stopped
    // after the page reported its end has already left the map and gets no event.
    channels_.erase(it);
    if (!channel || channel->state_ != Channel::State::Playing) return;
    channel->state_ = Channel::State::Ended;
    engine::Event e(engine::events::SoundComplete);
    channel->dispatch(e);
}

}  // namespace web

// The browser's reports run on the page's one thread, between the runtime's
// turns: each is posted, so the book hears of it inside a turn as it would
// on the desktop.
namespace {
// With no current runtime there is no turn to run in, and the report is dropped.
template <class F> void postToBook(F f) {
    if (auto* runtime = engine::Runtime::current()) runtime->post(std::move(f));
}
}  // namespace

extern "C" {
// EMSCRIPTEN_KEEPALIVE keeps the function callable from the page's script. The service is looked
// up when the posted call runs, since it may have been destroyed after the report was made.
EMSCRIPTEN_KEEPALIVE void lumo_sound_loaded(int id, double lengthMs) {
    postToBook([id, lengthMs] {
        if (auto* s = web::WebSound::instance()) s->loaded(id, lengthMs);
    });
}
EMSCRIPTEN_KEEPALIVE void lumo_sound_failed(int id) {
    postToBook([id] {
        if (auto* s = web::WebSound::instance()) s->failed(id);
    });
}
EMSCRIPTEN_KEEPALIVE void lumo_sound_ended(int id) {
    postToBook([id] {
        if (auto* s = web::WebSound::instance()) s->ended(id);
    });
}
}
