// The content holds every name the code looks up, and a miss names its file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "book/needs/ContentCheck.hpp"

namespace fs = std::filesystem;

// Runs checkContent over the real assets and over a small folder tree built with known gaps, and
// looks at the misses it returns. The real run turns each miss into a failure of its own, so one
// run reports them all. Between them, a test samples the table from contentNeeds() without reading
// any asset. The tests share no state and need no order.
TEST(ContentCheck, TheBooksContentHoldsEveryNameTheCodeNeeds) {
    const auto misses = book::checkContent(fs::path(LUMO_SOURCE_DIR) / "assets", book::contentNeeds());
    for (const auto& miss : misses) ADD_FAILURE() << miss.file << ": " << miss.what;
}

// What a page declares as its members is what the check looks for.
TEST(ContentCheck, PagesDeclarationsAreChecked) {
    const auto& needs = book::contentNeeds();
    auto symbol = [&](const std::string& cls) {
        return std::find_if(needs.book.begin(), needs.book.end(), [&](const auto& s) { return s.className == cls; });
    };
    const auto page03 = symbol("page03");
    // The lookup gives end() for an unknown class, so this must stop the test before the iterator
    // is dereferenced.
    ASSERT_NE(page03, needs.book.end());
    for (const char* path : {"herbes/doudou", "maskXray", "starWin", "next_arrow_indication", "text_ja"})
        EXPECT_NE(std::find_if(page03->children.begin(), page03->children.end(),
                               [&](const auto& child) { return child.first == path; }),
                  page03->children.end())
            << path;
    EXPECT_EQ(page03->childFrames.at("ACTlapinHist01Page03_img"), 2);
    EXPECT_NE(std::find(needs.soundFiles.begin(), needs.soundFiles.end(), "soundAS/erreur2.mp3"),
              needs.soundFiles.end());
    const auto items = symbol("DropedItems");
    ASSERT_NE(items, needs.book.end());
    EXPECT_EQ(items->minFrames, 10);
}

TEST(ContentCheck, AMissNamesTheFileTheSymbolAndTheName) {
    // A folder of this run's own: runs of other builds may share the machine.
    const fs::path root = fs::temp_directory_path() / ("lumo-content-check-" + std::to_string(getpid()));
    // Process ids get reused, so a run that died early may have left a folder of this name; its
    // files would change the misses.
    fs::remove_all(root);
    fs::create_directories(root / "book");
    fs::create_directories(root / "scenes" / "quit");
    // The stream is a temporary, closed at the end of this statement, so the JSON is fully on disk
    // before checkContent reads it.
    std::ofstream(root / "book" / "root.json") << R"({"root": "scene", "symbols": [
        {"id": "scene", "class": "RootScene", "frames": 110, "labels": {"mainMenu": 11},
         "layers": [{"name": "logo", "keys": [{"frame": 1, "symbol": "logo", "name": "logoClip"}]}]},
        {"id": "logo", "frames": 2}]})";

    book::ContentNeeds needs;
    // Some needs are met on purpose: 110 frames cover the 101 asked for, "mainMenu" is a label,
    // and "logoClip" stands on frame 1. They must give no miss.
    needs.book = {{.className = "RootScene", .minFrames = 101, .labels = {"mainMenu", "option"},
                   .children = {{"logoClip", 1}, {"homeBtn", 11}, {"logoClip/badge", 1}},
                   .childLabels = {{"logoClip", {"stop_logo"}}}},
                  {.className = "mainMenuClip"}};
    needs.quitSceneName = "quit";
    needs.soundFiles = {"soundAS/intro.mp3"};
    const auto misses = book::checkContent(root, needs);

    const std::string file = (root / "book" / "root.json").string();
    std::vector<std::pair<std::string, std::string>> expected = {
        {file, "no frame label \"option\""},
        {file, "no child \"homeBtn\" on frame 11"},
        {file, "no child \"logoClip/badge\" on frame 1"},
        {file, "child \"logoClip\" (symbol \"logo\") has no label \"stop_logo\""},
        {(root / "book").string(), "no symbol of class \"mainMenuClip\""},
        {(root / "scenes" / "quit").string(), ""},
        {(root / "soundAS" / "intro.mp3").string(), "no such sound file"},
    };
    for (const auto& [where, what] : expected) {
        const bool found = std::any_of(misses.begin(), misses.end(), [&](const book::ContentMiss& m) {
            // The place is compared as a prefix, so an expected folder also matches a miss naming
            // a file inside it.
            return m.file.find(where) == 0 && m.what.find(what) != std::string::npos;
        });
        EXPECT_TRUE(found) << "expected a miss in " << where << ": " << what;
    }
    // The loop above finds only absent misses; the count catches surplus ones, such as a met need
    // reported as missing.
    EXPECT_EQ(misses.size(), expected.size());
    fs::remove_all(root);
}
