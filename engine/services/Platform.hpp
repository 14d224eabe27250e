#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

class BitmapData;
class Library;
class SoundService;
class HttpClient;
class ImageLoader;
class Browser;
class Microphone;
class RecordingShelf;

// The device photo library.
class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;
    virtual bool canAdd() const = 0;
    // Adds a new picture; never replaces an earlier one. False on failure.
    virtual bool add(const BitmapData& picture) = 0;
    // The same for a picture nobody draws into again: a library that saves
    // later keeps it as it is, where it would otherwise keep a copy.
    virtual bool addShared(const std::shared_ptr<const BitmapData>& picture) { return picture && add(*picture); }
};

// Loads a separately packaged scene by name; the callback runs on the main
// thread with the package, or nullptr and a reason when it cannot be loaded.
class SceneLoader {
public:
    virtual ~SceneLoader() = default;
    virtual void load(const std::string& name,
                      std::function<void(std::shared_ptr<const Library>, std::string error)> done) = 0;
};

class Device {
public:
    virtual ~Device() = default;
    // Like "fr", "en" or, for Chinese, "zh-CN" and "zh-TW".
    virtual std::string languageCode() const = 0;
    // Ends the application after the current event.
    virtual void exit() = 0;
};

class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void line(const std::string& text) = 0;
};

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

// The services a backend gives the runtime. All are required.
struct Platform {
    std::shared_ptr<SoundService> sound;
    std::shared_ptr<SceneLoader> scenes;
    std::shared_ptr<HttpClient> http;
    std::shared_ptr<ImageLoader> images;
    std::shared_ptr<Browser> browser;
    std::shared_ptr<PhotoLibrary> photos;
    std::shared_ptr<Device> device;
    std::shared_ptr<DebugLog> log;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<Microphone> microphone;
    std::shared_ptr<RecordingShelf> recordings;
};

}  // namespace engine
