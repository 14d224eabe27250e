#pragma once

#include <functional>
#include <string>

#include "engine/services/Network.hpp"
#include "engine/services/Platform.hpp"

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

// Debug lines go to the browser's console.
class ConsoleLog : public engine::DebugLog {
public:
    void line(const std::string& text) override;
};

}  // namespace web
