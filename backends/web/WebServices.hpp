#pragma once

#include <functional>
#include <string>

#include "engine/services/Network.hpp"
#include "engine/services/Platform.hpp"
#include "engine/services/Voices.hpp"

namespace web {

// The browser's preferred language; leaving is the page's to show.
class WebDevice : public engine::Device {
public:
    explicit WebDevice(std::function<void()> onExit) : onExit_(std::move(onExit)) {}
    std::string languageCode() const override;
    void exit() override { onExit_(); }

private:
    std::function<void()> onExit_;
};

// Store links open in a new tab, cut off from the book's page.
class WebBrowser : public engine::Browser {
protected:
    void openChecked(const std::string& url) override;
};

// A snapshot is offered to the reader as a PNG download.
class DownloadPhotos : public engine::PhotoLibrary {
public:
    explicit DownloadPhotos(std::string prefix) : prefix_(std::move(prefix)) {}
    bool canAdd() const override { return true; }
    bool add(const engine::BitmapData& picture) override;

private:
    std::string prefix_;
    int taken_ = 0;
};

// Family voices are not recorded in the web book yet: no microphone, and a
// shelf that keeps nothing, so every page plays its own voices.
class NoMicrophone : public engine::Microphone {
public:
    bool start(std::string& error) override {
        error = "the web book records no voices yet";
        return false;
    }
    std::vector<float> collect() override { return {}; }
    bool lost() const override { return false; }
    void stop() override {}
    int sampleRate() const override { return 0; }
};

class EmptyShelf : public engine::RecordingShelf {
public:
    std::vector<Key> keys() const override { return {}; }
    bool has(const Key&) const override { return false; }
    bool keep(const Key&, const std::vector<float>&, int, std::string& error) override {
        error = "the web book keeps no recordings yet";
        return false;
    }
    bool remove(const Key&) override { return false; }
    void removeAll() override {}
    std::string soundPath(const Key&) const override { return {}; }
};

// Debug lines go to the browser's console.
class ConsoleLog : public engine::DebugLog {
public:
    void line(const std::string& text) override;
};

}  // namespace web
