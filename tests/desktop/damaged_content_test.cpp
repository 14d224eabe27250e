// The book started on a copy of its content with one file damaged: each
// fault is told in a line naming the file, without --log, and the rest of
// the terminal stays quiet.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/desktop/XvfbServer.hpp"

namespace {

namespace fs = std::filesystem;

std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeAll(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

void replaceIn(const fs::path& file, const std::string& from, const std::string& to) {
    std::string text = readAll(file);
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " not in " << file;
    writeAll(file, text.replace(at, from.size(), to));
}

// A content file of clips placed `depth` deep inside each other.
std::string nestedClips(int depth) {
    std::string list = R"({"id": "deep0", "art": [{"d": "M0 0 L10 0", "stroke": "#000"}]})";
    for (int i = 1; i < depth; ++i)
        list += R"(, {"id": "deep)" + std::to_string(i) + R"(", "layers": [{"keys": [{"frame": 1, "symbol": "deep)" +
                std::to_string(i - 1) + R"("}]}]})";
    return R"({"symbols": [)" + list + "]}";
}

// A font the font cache lists whose file was overwritten since, in a font
// folder of its own beside the assets; the cache and its folder are made
// before the damage, so the cache is trusted.
void damageAFont(const fs::path& assets) {
    const fs::path dir = assets.parent_path() / (assets.filename().string() + "-fonts");
    fs::create_directories(dir / "fonts");
    fs::copy_file("/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf", dir / "fonts/ComicNeue-Regular.otf");
    writeAll(dir / "fonts.conf", "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig><dir>" +
                                     (dir / "fonts").string() + "</dir><cachedir>" + (dir / "cache").string() +
                                     "</cachedir></fontconfig>\n");
    ASSERT_EQ(std::system(("FONTCONFIG_FILE='" + (dir / "fonts.conf").string() + "' fc-cache '" +
                           (dir / "fonts").string() + "'")
                              .c_str()),
              0);
    std::fstream font(dir / "fonts/ComicNeue-Regular.otf", std::ios::in | std::ios::out | std::ios::binary);
    font << std::string(fs::file_size(dir / "fonts/ComicNeue-Regular.otf"), '\0');
}

struct Damage {
    const char* what;
    std::function<void(const fs::path& assets)> damage;
    const char* args;        // lumobook's; the window is closed as a user closes it
    int status;              // lumobook's exit status
    std::string saysFile;    // "" for a quiet terminal; else stderr names this file of the copy
    const char* says;        // and says this
    const char* environment = "";  // more of it; {assets} stands for the copy's folder
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.what; }

class DamagedContent : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedContent, IsToldInALineNamingTheFile) {
    const Damage& c = GetParam();
    testsupport::XvfbServer xvfb;
    ASSERT_TRUE(xvfb.running());
    const fs::path assets = fs::temp_directory_path() / ("lumo-damaged-" + std::to_string(getpid()));
    fs::remove_all(assets);
    fs::copy(fs::path(LUMO_SOURCE_DIR) / "assets", assets, fs::copy_options::recursive);
    c.damage(assets);
    std::string environment = c.environment;
    if (size_t at = environment.find("{assets}"); at != std::string::npos)
        environment.replace(at, std::string("{assets}").size(), assets.string());
    // SDL turns the TERM that `timeout` sends into closing the window. A run
    // that leaves by itself gets long enough for a loaded, sanitized machine;
    // one that plays on is closed once its sounds have had time to decode.
    const char* closeAfter = std::string_view(c.args).empty() ? "10" : "120";
    const std::string command = "env SDL_AUDIODRIVER=dummy " + environment +
                                " timeout --preserve-status -s TERM " + closeAfter + " '" LUMOBOOK_EXE "' --assets '" + assets.string() +
                                "' " + c.args + " 2>&1 >/dev/null";
    std::string err;
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    char buf[256];
    while (size_t n = fread(buf, 1, sizeof buf, p)) err.append(buf, n);
    const int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), c.status) << err;
    if (c.saysFile.empty()) {
        EXPECT_EQ(err, "");
    } else {
        EXPECT_NE(err.find((assets / c.saysFile).string() + ": "), std::string::npos) << err;
        EXPECT_NE(err.find(c.says), std::string::npos) << err;
    }
    fs::remove_all(assets);
    fs::remove_all(assets.string() + "-fonts");
}

const Damage kDamages[] = {
    {"logo_without_its_last_label",
     [](const fs::path& a) { replaceIn(a / "book/root.json", "\"stop_logo\":", "\"stop_log\":"); }, "--first-frame-exit",
     0, "book/root.json", "has no label \"stop_logo\""},
    {"root_without_the_menu",
     [](const fs::path& a) { replaceIn(a / "book/root.json", "\"mainMenu\":", "\"mainMen\":"); }, "--first-frame-exit", 0,
     "book/root.json", "no frame label \"mainMenu\""},
    {"clips_nested_too_deep", [](const fs::path& a) { writeAll(a / "book/deep.json", nestedClips(300)); },
     "--first-frame-exit", 1, "book/deep.json", "clips nest more than 256 deep"},
    {"content_file_with_a_byte_order_mark",
     [](const fs::path& a) { writeAll(a / "book/menu.json", "\xEF\xBB\xBF" + readAll(a / "book/menu.json")); },
     "--first-frame-exit", 0, "", ""},
    // Played for a few seconds: the sounds are decoded after the first frame.
    {"sound_cut_short",
     [](const fs::path& a) {
         const std::string sound = readAll(a / "soundAS/intro.mp3");
         writeAll(a / "soundAS/intro.mp3", sound.substr(0, sound.size() / 2 + 7));
     },
     "", 0, "", ""},
    // The debug log names the file (a scenario shows it); the terminal stays
    // quiet, also when the text is drawn again at other sizes.
    {"font_overwritten_since_it_was_installed", damageAFont, "", 0, "", "",
     "FONTCONFIG_FILE={assets}-fonts/fonts.conf"},
};

INSTANTIATE_TEST_SUITE_P(Lumobook, DamagedContent, ::testing::ValuesIn(kDamages),
                         [](const auto& c) { return std::string(c.param.what); });

}  // namespace
