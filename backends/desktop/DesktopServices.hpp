#pragma once

#include <functional>
#include <string>

#include "engine/services/Network.hpp"
#include "engine/services/Platform.hpp"

namespace desktop {

// The device: the user's preferred language, and leaving through the main loop.
class DesktopDevice : public engine::Device {
public:
    explicit DesktopDevice(std::function<void()> onExit) : onExit_(std::move(onExit)) {}
    std::string languageCode() const override;
    void exit() override { onExit_(); }

private:
    std::function<void()> onExit_;
};

class SdlBrowser : public engine::Browser {
protected:
    void openChecked(const std::string& url) override;
};

class StderrLog : public engine::DebugLog {
public:
    void line(const std::string& text) override;
};

}  // namespace desktop
