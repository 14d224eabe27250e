/*
 * Gives a desktop test a real window and real sound output without a screen or a speaker. SetUp
 * starts an X server and points SDL's audio at a file, a test then calls open() to build the
 * backend, and turnUntil() drives its main loop until something has happened. The backend depends
 * on the display and the environment, so it is opened after them and closed before them.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unistd.h>

#include "backends/desktop/DesktopBackend.hpp"
#include "tests/desktop/XvfbServer.hpp"

// Each test gets its own X server and writes its sound to a file through
// SDL's disk audio driver.
class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        xvfb_ = std::make_unique<testsupport::XvfbServer>();
        ASSERT_TRUE(xvfb_->running()) << "Xvfb did not start";
        audioFile_ = std::filesystem::temp_directory_path() /
                     ("lumo-disk-audio-" + std::to_string(getpid()) + ".raw");
        // SDL reads these variables when audio is opened, so they have to be set before open() is
        // called.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", audioFile_.c_str(), 1);
    }
    void TearDown() override {
        // The backend closes its window while the X server still runs, and lets go of the sound
        // file before it is removed.
        backend_.reset();
        xvfb_.reset();
        std::filesystem::remove(audioFile_);
    }

    desktop::DesktopBackend& open(int width = 640, int height = 600) {
        desktop::DesktopOptions options;
        options.assetRoot = std::filesystem::path(LUMO_SOURCE_DIR) / "assets";
        options.windowWidth = width;
        options.windowHeight = height;
        backend_ = std::make_unique<desktop::DesktopBackend>(options);
        return *backend_;
    }

    // Turns the main loop until `done` holds or a few seconds have passed.
    bool turnUntil(const std::function<bool()>& done, double seconds = 5) {
        auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before each turn, so one that already holds returns true without
        // turning the loop. A backend must be open otherwise.
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            backend_->turn(10);
        }
        return true;
    }

    std::unique_ptr<testsupport::XvfbServer> xvfb_;
    std::filesystem::path audioFile_;
    std::unique_ptr<desktop::DesktopBackend> backend_;
};
