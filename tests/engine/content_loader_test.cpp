// Content packages: broken files are reported with their path and the place
// of the fault, and a good package loads into the symbols it describes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/ContentLoader.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/raster/VectorArt.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace fs = std::filesystem;
using namespace engine;

namespace {

using Files = std::vector<std::pair<std::string, std::string>>;

// A fresh folder per test, removed afterwards.
class Package {
public:
    // Writes the files, given as name and text, under the system's temporary folder. It must be
    // called inside a running test, since the folder is named after that test.
    explicit Package(const Files& files) {
        // Unique per process and test, as several builds may run the tests at once.
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised test's name holds a slash before the case's name. Left in, it would make
        // a folder within a folder, and removing the inner one would leave the outer behind.
        std::string folder = std::string("lumo-content-") + std::to_string(::getpid()) + "-" + test->name();
        std::replace(folder.begin(), folder.end(), '/', '-');
        dir_ = fs::temp_directory_path() / folder;
        // A process id can come round again, so files left by a run that broke off are cleared
        // before the new ones are written.
        fs::remove_all(dir_);
        for (const auto& [name, text] : files) {
            // A name may lead into a subfolder, as "sub/b.json" does.
            fs::create_directories((dir_ / name).parent_path());
            // Binary mode keeps the bytes as given, which the line and column of a fault and the
            // byte order mark depend on. The stream is a temporary, so the file is closed before
            // the next step.
            std::ofstream(dir_ / name, std::ios::binary) << text;
        }
    }
    ~Package() { fs::remove_all(dir_); }
    const fs::path& dir() const { return dir_; }
    // The full path as text, in the form that ContentError::file() is compared with.
    std::string file(const std::string& name) const { return (dir_ / name).string(); }

private:
    fs::path dir_;
};

// One symbol file around the given symbols.
std::string symbols(const std::string& list) { return R"({"symbols": [)" + list + "]}"; }

// A small symbol that loads by itself. Cases about layers put it first, to have something to
// place, which makes the clip under test number 1 in the file.
const char* kLine = R"({"id": "line", "art": [{"d": "M0 0 L10 0", "stroke": "#000"}]})";

// Clips placed `depth` deep, "c0" holding "c1" holding ... down to a line.
std::string nested(int depth) {
    // The line comes first, then the clips from the innermost outwards: nested(2) lists line, c1
    // holding line, c0 holding c1. So clip i stands at index depth - i, and c0 is last.
    std::string list = kLine;
    for (int i = depth - 1; i >= 0; --i) {
        const std::string inner = i == depth - 1 ? "line" : "c" + std::to_string(i + 1);
        list += R"(, {"id": "c)" + std::to_string(i) + R"(", "layers": [{"keys": [{"frame": 1, "symbol": ")" + inner +
                R"("}]}]})";
    }
    return symbols(list);
}

// One package that must not load, with the fault it must be refused for. The file and the place
// are compared whole, the message only in part. The first member also becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct BadCase {
    const char* what;
    Files files;
    const char* file;     // the file at fault
    const char* place;    // JSON pointer, or line and column
    const char* message;  // part of the message
};

// GoogleTest finds this by its name and argument type, and prints the case's name instead of the
// struct's raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

// Holds nothing; it only ties the tests to BadCase as their parameter.
class BrokenPackage : public ::testing::TestWithParam<BadCase> {};

TEST_P(BrokenPackage, IsReportedWithItsFileAndPlace) {
    const BadCase& c = GetParam();
    Package package(c.files);
    try {
        loadLibrary(package.dir());
        // Reached only if the broken package loaded. FAIL returns from the test, and the package's
        // folder is removed on the way out.
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        // The place is held to the exact text, so a fault reported on the right file but on a
        // neighbouring key still fails.
        EXPECT_EQ(e.file(), package.file(c.file));
        EXPECT_EQ(e.place(), c.place);
        EXPECT_NE(e.message().find(c.message), std::string::npos) << e.message();
        // The text for a reader is the three parts joined by a colon and a space, so none of them
        // is lost when only what() is printed.
        EXPECT_EQ(std::string(e.what()), e.file() + ": " + e.place() + ": " + e.message());
    }
}

const BadCase kBadCases[] = {
    {"json_syntax", {{"a.json", "{\n  \"symbols\": [\n    {\"id\": \"x\",, }\n  ]\n}"}}, "a.json",
     "line 3, column 16", "malformed JSON"},
    {"number_out_of_range_in_an_object", {{"a.json", symbols(R"({"id": "c", "frames": 1e400})")}}, "a.json",
     "/symbols/0/frames", "number out of range: number overflow parsing '1e400'"},
    {"number_out_of_range_in_an_array",
     {{"a.json", symbols(R"({"id": "c", "frames": 3, "stops": [1, -1e400]})")}}, "a.json", "/symbols/0/stops/1",
     "number out of range"},
    {"json_key_twice",
     {{"a.json", symbols(R"({"id": "c", "frames": 3, "stops": [1, 2],
                             "layers": [{"keys": []}, {"name": "a", "name": "b"}]})")}},
     "a.json", "/symbols/0/layers/1/name", "the key \"name\" is given twice"},
    {"missing_id", {{"a.json", symbols(R"({"frames": 2})")}}, "a.json", "/symbols/0",
     "the key \"id\" is missing"},
    {"missing_key_frame",
     {{"a.json", symbols(std::string(kLine) + R"(, {"id": "c", "layers": [{"keys": [{"symbol": "line"}]}]})")}},
     "a.json", "/symbols/1/layers/0/keys/0", "the key \"frame\" is missing"},
    {"wrong_type", {{"a.json", symbols(R"({"id": "c", "frames": "3"})")}}, "a.json", "/symbols/0/frames",
     "expected a whole number, not a string"},
    {"wrong_type_of_fresh_on_a_first_key",
     {{"a.json",
       symbols(std::string(kLine) +
               R"(, {"id": "c", "layers": [{"keys": [{"frame": 1, "symbol": "line", "fresh": "yes"}]}]})")}},
     "a.json", "/symbols/1/layers/0/keys/0/fresh", "expected true or false"},
    {"unknown_key", {{"a.json", symbols(R"({"id": "c", "frames": 2, "lables": {}})")}}, "a.json",
     "/symbols/0/lables", "unknown key \"lables\""},
    {"symbol_of_no_kind", {{"a.json", symbols(R"({"id": "c", "class": "C"})")}}, "a.json", "/symbols/0",
     "needs one of"},
    {"unknown_placed_symbol",
     {{"a.json", symbols(kLine)},
      {"b.json", symbols(R"({"id": "c", "layers": [{"keys": [{"frame": 1, "symbol": "lien"}]}]})")}},
     "b.json", "/symbols/0/layers/0/keys/0/symbol", "no symbol \"lien\""},
    {"duplicate_id_in_a_later_file",
     {{"a.json", symbols(kLine)}, {"sub/b.json", symbols(kLine)}}, "sub/b.json", "/symbols/0/id",
     "already defined in "},
    {"duplicate_class",
     {{"a.json", symbols(R"({"id": "a", "class": "C", "frames": 1}, {"id": "b", "class": "C", "frames": 1})")}},
     "a.json", "/symbols/1/class", "already the class of symbol \"a\""},
    {"label_name_twice", {{"a.json", symbols(R"({"id": "c", "frames": 9, "labels": {"go": 1, "go": 5}})")}},
     "a.json", "/symbols/0/labels/go", "given twice"},
    {"two_labels_on_one_frame",
     {{"a.json", symbols(R"({"id": "c", "frames": 9, "labels": {"go": 5, "run": 5}})")}}, "a.json",
     "/symbols/0/labels/run", "frame 5 already has the label \"go\""},
    {"label_past_the_end", {{"a.json", symbols(R"({"id": "c", "frames": 9, "labels": {"end": 10}})")}},
     "a.json", "/symbols/0/labels/end", "outside the clip's frames 1..9"},
    {"keys_out_of_order",
     {{"a.json", symbols(std::string(kLine) + R"(, {"id": "c", "frames": 9, "layers": [{"keys": [
        {"frame": 4, "symbol": "line"}, {"frame": 2, "symbol": "line"}]}]})")}},
     "a.json", "/symbols/1/layers/0/keys/1/frame", "comes after frame 4"},
    {"motion_key_changes_visibility",
     {{"a.json", symbols(std::string(kLine) + R"(, {"id": "c", "frames": 9, "layers": [{"keys": [
        {"frame": 1, "symbol": "line"}, {"frame": 5, "symbol": "line", "visible": false}]}]})")}},
     "a.json", "/symbols/1/layers/0/keys/1/visible", "set by the first key of a span"},
    {"mask_names_no_instance",
     {{"a.json", symbols(std::string(kLine) + R"(, {"id": "c", "layers": [{"keys": [
        {"frame": 1, "symbol": "line", "mask": "hole"}]}]})")}},
     "a.json", "/symbols/1/layers/0/keys/0/mask", "instance name \"hole\""},
    {"symbol_contains_itself",
     {{"a.json", symbols(R"({"id": "a", "layers": [{"keys": [{"frame": 1, "symbol": "b"}]}]},
                          {"id": "b", "layers": [{"keys": [{"frame": 1, "symbol": "a"}]}]})")}},
     "a.json", "/symbols/1/layers/0/keys/0/symbol", "\"a\" > \"b\" > \"a\""},
    // Symbols are walked in file order, the innermost first: the first one
    // to hold 257 levels is the 257th in the file.
    {"clips_nested_too_deep", {{"a.json", nested(256)}}, "a.json", "/symbols/256/layers/0/keys/0/symbol",
     "clips nest more than 256 deep: \"c1\" placed here goes deeper under \"c0\""},
    {"clips_nested_far_too_deep", {{"a.json", nested(5000)}}, "a.json", "/symbols/256/layers/0/keys/0/symbol",
     "clips nest more than 256 deep"},
    {"bad_path_data", {{"a.json", symbols(R"({"id": "s", "art": [{"d": "M0 0 L10"}]})")}}, "a.json",
     "/symbols/0/art/0/d", "bad path data at offset 8: expected a number"},
    {"path_without_moveto", {{"a.json", symbols(R"({"id": "s", "art": [{"d": "L10 10"}]})")}}, "a.json",
     "/symbols/0/art/0/d", "at offset 0: expected a moveto"},
    {"bad_colour", {{"a.json", symbols(R"({"id": "s", "art": [{"d": "M0 0 H9 V9 Z", "fill": "#12"}]})")}},
     "a.json", "/symbols/0/art/0/fill", "bad colour \"#12\""},
    {"gradient_stops_go_back",
     {{"a.json", symbols(R"({"id": "s", "art": [{"d": "M0 0 H9 V9 Z", "fill": {"linear": {"x1": 0, "y1": 0,
        "x2": 9, "y2": 0, "stops": [[0.5, "#000"], [0.2, "#fff"]]}}}]})")}},
     "a.json", "/symbols/0/art/0/fill/linear/stops/1/0", "must not decrease"},
    {"text_without_translation_table",
     {{"a.json", symbols(R"({"id": "t", "text": {"string": "hello", "lang": "en"}})")}}, "a.json",
     "/symbols/0/text/string", "no string \"hello\" in the translation tables"},
    {"text_without_its_language",
     {{"a.json", symbols(R"({"id": "t", "text": {"string": "hello", "lang": "de"}})")},
      {"strings.json", R"({"strings": {"hello": {"en": "Hello", "fr": "Bonjour"}}})"}},
     "a.json", "/symbols/0/text/lang", "has no \"de\" text"},
    {"translation_given_twice",
     {{"a.json", R"({"strings": {"hello": {"en": "Hello"}}})"},
      {"b.json", R"({"strings": {"hello": {"en": "Hi"}}})"}},
     "b.json", "/strings/hello/en", "already defined in "},
    {"root_names_nothing", {{"a.json", R"({"root": "main", "symbols": []})"}}, "a.json", "/root",
     "no symbol \"main\" for the root"},
    {"root_set_twice", {{"a.json", R"({"root": "x"})"}, {"b.json", R"({"root": "y"})"}}, "b.json", "/root",
     "already set to \"x\""},
};

// Makes one test of each case and names it after the case, so that a single one can be picked by
// name. Two cases with one name would be refused by GoogleTest.
INSTANTIATE_TEST_SUITE_P(ContentLoader, BrokenPackage, ::testing::ValuesIn(kBadCases),
                         [](const auto& c) { return std::string(c.param.what); });

// Two files, one the art and translations, one the scene; they refer to
// each other freely.
const Files kGood = {
    {"art.json", R"({
  "symbols": [
    {"id": "dot", "art": [{"d": "M-5 0 A5 5 0 1 0 5 0 A5 5 0 1 0 -5 0 Z", "fill": "#F80"}]},
    {"id": "hello", "text": {"string": "greeting", "lang": "fr", "size": 20}}
  ],
  "strings": {"greeting": {"fr": "Bonjour", "en": "Hello"}}
})"},
    {"scenes/scene.json", R"({
  "root": "main",
  "symbols": [
    {"id": "main", "class": "MainScene", "base": "Scene", "frames": 10,
     "labels": {"start": 1, "end": 8}, "stops": [8],
     "layers": [
       {"name": "ball", "keys": [
         {"frame": 1, "symbol": "dot", "name": "ball", "x": 10, "tween": true},
         {"frame": 5, "symbol": "dot", "x": 50, "scale": 2},
         {"frame": 8, "empty": true}]},
       {"name": "text", "keys": [
         {"frame": 3, "symbol": "hello", "name": "title", "alpha": 0.5}]}
     ]}
  ]
})"},
};

TEST(ContentLoader, GoodPackageLoadsFramesLabelsAndPlacements) {
    Package package(kGood);
    // The scene places symbols that the other file defines, so references can be resolved only
    // once both files are read.
    auto library = loadLibrary(package.dir());
    EXPECT_EQ(library->rootSymbol(), "main");
    const SymbolDef* main = library->find("main");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->kind, SymbolDef::Kind::Clip);
    // The source keeps its subfolder, and is the path that faults found after loading are reported
    // with.
    EXPECT_EQ(main->sourceFile, package.file("scenes/scene.json"));
    EXPECT_EQ(main->frameCount, 10);
    EXPECT_EQ(main->labels, (std::map<std::string, int>{{"start", 1}, {"end", 8}}));
    EXPECT_TRUE(main->stopsAt(8));
    // Looked up by class, the very same definition comes back, not a second one.
    EXPECT_EQ(library->findByClass("MainScene"), main);
    // The checks that later lines index by are asserts, so a wrong count ends the test instead of
    // reading past the end.
    ASSERT_EQ(main->layers.size(), 2u);

    // The ball shows from frame 1 to 7 in one span of two keys; the second
    // key keeps the name and states only what changes.
    const LayerDef& ball = main->layers[0];
    // The keys on frames 1 and 5 place the same symbol and share a span. The empty key on frame 8
    // adds no key to it but ends it, so its last frame is 8 - 1 = 7.
    ASSERT_EQ(ball.spans.size(), 1u);
    const Span& span = ball.spans[0];
    EXPECT_EQ(span.first, 1);
    EXPECT_EQ(span.last, 7);
    ASSERT_EQ(span.keys.size(), 2u);
    EXPECT_TRUE(span.keys[0].tween);
    // The first key gives no scale and gets 1. The second gives "scale" alone, which is seen below
    // in scaleY.
    EXPECT_EQ(span.keys[0].scaleX, 1);
    EXPECT_EQ(span.keys[1].name, "ball");
    EXPECT_EQ(span.keys[1].x, 50);
    EXPECT_EQ(span.keys[1].scaleY, 2);
    // From the empty key on, the layer has nothing to show, and the answer is null rather than an
    // empty span.
    EXPECT_EQ(ball.spanAt(8), nullptr);

    // The title starts on frame 3 and runs to the clip's end.
    const Span& title = main->layers[1].spans.at(0);
    // No key follows, so the span runs to frame 10, the clip's own count, and not just to the last
    // key's frame.
    EXPECT_EQ(title.first, 3);
    EXPECT_EQ(title.last, 10);
    EXPECT_EQ(title.keys[0].alpha, 0.5);
    // A position left out is 0.
    EXPECT_EQ(title.keys[0].x, 0);

    const SymbolDef* hello = library->find("hello");
    ASSERT_NE(hello, nullptr);
    // The text is there only for text symbols, so it is checked before it is read.
    ASSERT_TRUE(hello->text);
    EXPECT_EQ(hello->text->size, 20);
    // The symbol shows French, but the library keeps the other languages of the string too.
    EXPECT_EQ(*library->strings().find("greeting", "en"), "Hello");
    // The path data has already been turned into commands by the time the library is handed out.
    EXPECT_FALSE(library->find("dot")->art->paths().at(0).commands.empty());
}

// An empty class to register, under a different name in each of the two tests on classes. Being a
// type of its own, it lets a dynamic_cast tell it from a plain Clip.
struct Scene : Clip {};

TEST(ContentLoader, AFileBeginningWithAByteOrderMarkLoads) {
    // The three bytes are the UTF-8 byte order mark, which is no part of JSON and must be passed
    // over before parsing.
    Package package({{"a.json", "\xEF\xBB\xBF" + symbols(kLine)}});
    EXPECT_NE(loadLibrary(package.dir())->find("line"), nullptr);
}

TEST(ContentLoader, ClipsNestedToTheLimitLoad) {
    // 255 clips and the line in the innermost make 256 levels, just allowed. The broken case with
    // nested(256) has one more.
    Package package({{"a.json", nested(255)}});
    EXPECT_NE(loadLibrary(package.dir())->find("c0"), nullptr);
}

TEST(ContentLoader, UnregisteredClassFallsBackOnItsBase) {
    Package package(kGood);
    auto library = loadLibrary(package.dir());
    // Only the base's name is registered. The symbol's own class, "MainScene", is left out so that
    // the fallback has to be taken.
    ClassRegistry registry;
    registry.add<Scene>("Scene");
    // Passes without throwing, since the base "Scene" is known; the next test shows it refusing.
    checkBaseClasses(*library, registry);
    auto context = std::make_shared<SymbolContext>(library, registry, nullptr);
    // The cast succeeds only if a Scene was built; a plain Clip would give null. The new object
    // lives until the end of this statement, which is long enough for the check.
    EXPECT_NE(dynamic_cast<Scene*>(context->instantiate("main").get()), nullptr);
}

TEST(ContentLoader, BaseClassThatNamesNoClassIsReported) {
    Package package(kGood);
    auto library = loadLibrary(package.dir());
    ClassRegistry registry;
    // The other way round: the symbol's own class is registered and its base is not. The base is
    // reported all the same, although the clip could be built without falling back on it.
    registry.add<Scene>("MainScene");
    try {
        checkBaseClasses(*library, registry);
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), package.file("scenes/scene.json"));
        // The index is the one within scene.json, where the clip comes first, and does not count
        // the two symbols of art.json.
        EXPECT_EQ(e.place(), "/symbols/0/base");
        EXPECT_NE(e.message().find("\"Scene\""), std::string::npos) << e.message();
    }
}

TEST(ContentLoader, ScenePackageWithoutRootIsReported) {
    // The same content loads as a plain library in the byte order mark test. Only loadScenePackage
    // asks for a root, since a scene needs a symbol to begin with.
    Package package({{"a.json", symbols(kLine)}});
    try {
        loadScenePackage(package.dir());
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        // A root may stand in whichever file, so its absence is no single file's fault and the
        // folder is named instead.
        EXPECT_EQ(e.file(), package.dir().string());
        EXPECT_NE(e.message().find("\"root\""), std::string::npos) << e.message();
    }
}

TEST(ContentLoader, MissingFolderIsReported) {
    try {
        // Package puts a process id after the same beginning, so no test here creates a folder of
        // this name.
        loadLibrary(fs::temp_directory_path() / "lumo-content-no-such-folder");
        FAIL() << "loaded";
    } catch (const ContentError& e) {
        // The whole message is compared here, not a part of it.
        EXPECT_EQ(e.message(), "not a folder");
    }
}

}  // namespace
