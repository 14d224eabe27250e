/*
 * Device, log and browser services that keep what the program does in memory instead of acting on
 * the system, so a caller can read it back afterwards. The engine writes through the overridden
 * methods, and the accessors return the counts and lists gathered so far.
 */
#pragma once

#include <iostream>
#include <string>
#include <vector>

#include "engine/services/Network.hpp"
#include "engine/services/Platform.hpp"

namespace headless {

class HeadlessDevice : public engine::Device {
public:
    explicit HeadlessDevice(std::string language) : language_(std::move(language)) {}
    std::string languageCode() const override { return language_; }
    void setLanguage(std::string code) { language_ = std::move(code); }
    // Only counted: the process goes on and the caller decides when to stop.
    void exit() override { ++exits_; }
    int exitCount() const { return exits_; }

private:
    std::string language_;
    int exits_ = 0;
};

// Keeps every debug line; echoes them to stderr when asked.
class RecordingLog : public engine::DebugLog {
public:
    void line(const std::string& text) override {
        lines_.push_back(text);
        if (echo) std::cerr << text << '\n';
    }
    const std::vector<std::string>& lines() const { return lines_; }
    bool echo = false;

private:
    std::vector<std::string> lines_;
};

class RecordingBrowser : public engine::Browser {
public:
    const std::vector<std::string>& opened() const { return opened_; }

protected:
    // The address is recorded in call order, repeats included, and nothing is opened.
    void openChecked(const std::string& url) override { opened_.push_back(url); }

private:
    std::vector<std::string> opened_;
};

}  // namespace headless
