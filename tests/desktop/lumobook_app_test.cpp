#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string run(const std::string& command, int& status) {
    std::string out;
    FILE* p = popen(command.c_str(), "r");
    if (!p) return out;
    char buf[256];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    status = pclose(p);
    return out;
}

TEST(Lumobook, WithoutDisplaySaysSoAndWritesTheTourWhereItSays) {
    fs::path dir = fs::temp_directory_path() / ("lumobook-app-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // Leaks of the headless tour are the headless tests' business.
    std::string command = "cd '" + dir.string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                          "ASAN_OPTIONS=detect_leaks=0 '" LUMOBOOK_EXE "' 2>&1";
    int status = -1;
    std::string out = run(command, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("No display"), std::string::npos) << out;
    const fs::path tour = dir / "tour";
    EXPECT_NE(out.find(tour.string()), std::string::npos) << out;
    int pictures = 0;
    if (fs::is_directory(tour))
        for (auto& f : fs::directory_iterator(tour)) pictures += f.path().extension() == ".png";
    EXPECT_GT(pictures, 0);
    fs::remove_all(dir);
}

TEST(Lumobook, RefusesUnknownOptions) {
    int status = -1;
    std::string out = run("'" LUMOBOOK_EXE "' --no-such-option 2>&1", status);
    EXPECT_NE(status, 0);
    EXPECT_NE(out.find("--no-such-option"), std::string::npos) << out;
}

}  // namespace
