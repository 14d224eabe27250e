#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/desktop/XvfbServer.hpp"

namespace {

namespace fs = std::filesystem;

// Collects output until the pipe closes, then stores pclose's wait status, which is not the plain
// exit code: on Linux an exit with 2 arrives as 512. If popen fails, `status` keeps the caller's
// value, which is why callers start it at -1 and not at 0.
std::string run(const std::string& command, int& status) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[256];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    status = pclose(p);
    return out;
}

// A display number no X server listens on.
std::string deadDisplay() {
    for (int n = 4000 + getpid() % 1000;; ++n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) && !fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return ":" + std::to_string(n);
}

// Without a display the tour goes into the folder the book is started from,
// or, where it cannot or should not write, under the user's cache folder.
TEST(Lumobook, WithoutDisplaySaysSoAndWritesTheTourWhereItSays) {
    const fs::path dir = fs::temp_directory_path() / ("lumobook-app-" + std::to_string(getpid()));
    const fs::path cache = dir / "cache";
    const struct {
        const char* what;
        std::string environment;
        fs::path from;
        fs::path tour;
    } cases[] = {
        {"no display named", "-u DISPLAY -u WAYLAND_DISPLAY", dir, dir / "tour"},
        {"an X server that is not there", "-u WAYLAND_DISPLAY DISPLAY=" + deadDisplay(), dir, dir / "tour"},
        {"started from the system's root", "-u DISPLAY -u WAYLAND_DISPLAY", "/", cache / "lumobook/tour"},
        {"started where nothing can be written", "-u DISPLAY -u WAYLAND_DISPLAY", "/proc", cache / "lumobook/tour"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Leaks of the headless tour are the headless tests' business.
        std::string command = "cd '" + c.from.string() + "' && env -u SDL_VIDEODRIVER " + c.environment +
                              " XDG_CACHE_HOME='" + cache.string() + "' ASAN_OPTIONS=detect_leaks=0 timeout 300 '"
                              LUMOBOOK_EXE "' 2>&1";
        int status = -1;
        std::string out = run(command, status);
        EXPECT_EQ(status, 0) << out;
        EXPECT_NE(out.find("No display"), std::string::npos) << out;
        EXPECT_NE(out.find(c.tour.string()), std::string::npos) << out;
        int pictures = 0;
        if (fs::is_directory(c.tour))
            for (auto& f : fs::directory_iterator(c.tour)) pictures += f.path().extension() == ".png";
        EXPECT_GT(pictures, 0);
    }
    fs::remove_all(dir);
}

// In a sanitized build this is also the leak check of the whole program,
// GL driver and all: it exits 0 only when nothing of the book's leaks.
TEST(Lumobook, OpensItsWindowAndLeavesCleanly) {
    testsupport::XvfbServer xvfb;
    ASSERT_TRUE(xvfb.running());
    int status = -1;
    std::string out = run("env SDL_AUDIODRIVER=dummy '" LUMOBOOK_EXE "' --first-frame-exit 2>&1", status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("first frame presented"), std::string::npos) << out;
}

// The sound library's complaints stay off the terminal; one line says why
// the book is silent.
TEST(Lumobook, WithoutSoundSaysSoInOneLine) {
    testsupport::XvfbServer xvfb;
    ASSERT_TRUE(xvfb.running());
    int status = -1;
    std::string out = run("env SDL_AUDIODRIVER=alsa AUDIODEV=lumo-no-such-device '" LUMOBOOK_EXE
                          "' --first-frame-exit 2>&1 >/dev/null",
                          status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
    EXPECT_NE(out.find("plays without sound"), std::string::npos) << out;
}

TEST(Lumobook, TellsItsOptionsAndVersion) {
    int status = -1;
    std::string help = run("'" LUMOBOOK_EXE "' --help 2>&1", status);
    EXPECT_EQ(status, 0) << help;
    for (const char* option :
         {"--windowed", "--fullscreen", "--assets DIR", "--tour DIR", "--first-frame-exit", "--log", "--version", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option << " missing from\n" << help;
    for (const char* told : {"Escape asks whether to leave", "Pictures taken in the"})
        EXPECT_NE(help.find(told), std::string::npos) << told << " missing from\n" << help;
    // Every option on one line with its text.
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("  -")) {
            EXPECT_NE(line.find("   "), std::string::npos) << line;
        }
    std::string version = run("'" LUMOBOOK_EXE "' --version 2>&1", status);
    EXPECT_EQ(status, 0) << version;
    EXPECT_EQ(version, "lumobook " LUMO_VERSION "\n");
}

TEST(Lumobook, RefusesUnknownOptions) {
    for (const char* wrong : {"--no-such-option", "--windowed --fullscreen"}) {
        int status = -1;
        std::string out = run("'" LUMOBOOK_EXE "' " + std::string(wrong) + " 2>&1", status);
        EXPECT_EQ(WEXITSTATUS(status), 2) << wrong;
        EXPECT_NE(out.find(std::string(wrong).substr(0, std::string(wrong).find(' '))), std::string::npos) << out;
    }
}

}  // namespace
