#pragma once

#include <string>
#include <tuple>
#include <vector>

namespace engine {

// The device's microphone: one take at a time, mono samples in [-1, 1].
// Samples gather while the take runs and are collected on the application
// thread; nothing is ever delivered on another thread.
class Microphone {
public:
    virtual ~Microphone() = default;
    // Starts a take; false, with the reason in `error`, when there is no
    // microphone to take from.
    virtual bool start(std::string& error) = 0;
    // The samples gathered since the previous call.
    virtual std::vector<float> collect() = 0;
    // True once the microphone has gone away in the middle of the take.
    virtual bool lost() const = 0;
    virtual void stop() = 0;
    virtual int sampleRate() const = 0;
};

// Recordings kept on the device, each under a shelf (a language, say) and a
// name. Names and shelves are short words of letters, digits, '-' and '_'.
class RecordingShelf {
public:
    virtual ~RecordingShelf() = default;
    struct Key {
        std::string shelf;
        std::string name;
        bool operator==(const Key&) const = default;
        // Spelt out: libc++ before 15 has no three-way comparison of strings.
        bool operator<(const Key& other) const { return std::tie(shelf, name) < std::tie(other.shelf, other.name); }
    };
    // Every recording that can be played.
    virtual std::vector<Key> keys() const = 0;
    virtual bool has(const Key& key) const = 0;
    // Keeps a new take under the key. The earlier one is replaced only once
    // the new one is whole on the disk; false, with the reason in `error`,
    // when it could not be kept, and the earlier one is as it was.
    virtual bool keep(const Key& key, const std::vector<float>& samples, int sampleRate, std::string& error) = 0;
    virtual bool remove(const Key& key) = 0;
    virtual void removeAll() = 0;
    // The file the sound service plays for the key.
    virtual std::string soundPath(const Key& key) const = 0;
};

}  // namespace engine
