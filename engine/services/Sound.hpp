#pragma once

#include <memory>
#include <string>

#include "engine/events/EventDispatcher.hpp"

namespace engine {

// A sound file requested by path. Loading runs in the background; a sound
// that fails to load stays silent and sends "loadFailed".
class Sound : public EventDispatcher {
public:
    enum class State { Loading, Ready, Failed };

    explicit Sound(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    State state() const { return state_; }
    // Length in milliseconds once ready, 0 before.
    double lengthMs() const { return lengthMs_; }

    // Used by sound services when loading ends.
    void markReady(double lengthMs);
    void markFailed();

private:
    std::string path_;
    State state_ = State::Loading;
    double lengthMs_ = 0;
};

// One playing instance of a sound. It sends "soundComplete" when the sound
// has played to its end; a stopped channel sends nothing. A play requested
// before its sound has loaded starts as soon as it has.
class SoundChannel : public EventDispatcher, public std::enable_shared_from_this<SoundChannel> {
public:
    virtual ~SoundChannel() = default;
    virtual void stop() = 0;
    virtual bool playing() const = 0;
    const std::string& path() const { return path_; }

protected:
    explicit SoundChannel(std::string path) : path_(std::move(path)) {}

private:
    std::string path_;
};

// The gain of every other channel while a voice plays.
inline constexpr double kVoiceDucking = 0.6;

class SoundService {
public:
    virtual ~SoundService() = default;
    // Requests the file; never waits for it.
    virtual std::shared_ptr<Sound> load(const std::string& path) = 0;
    // A new channel at a volume in [0, 1]; loops extra repetitions (-1: forever).
    virtual std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, double volume = 1.0,
                                               int loops = 0) = 0;
    // A voice on a channel of its own, at full volume; while a voice plays,
    // every other channel is a little softer.
    virtual std::shared_ptr<SoundChannel> playVoice(const std::shared_ptr<Sound>& sound) = 0;
    // The file at `path` has changed: the next load reads it afresh.
    virtual void forget(const std::string& path) = 0;
    // Stops every channel, voices included.
    virtual void stopAll() = 0;
};

}  // namespace engine
