/*
 * Checks where saved pictures go and what happens to the files there. The fixture gives each test
 * a temporary folder and puts the environment back afterwards, so tests can redirect the Pictures
 * folder freely. The folder library is tested directly for naming, refusal and clearing of
 * leftovers, and then behind the background library, which must have written everything by the
 * time it is destroyed. Results are read back from disk and decoded.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>

#include "backends/common/BackgroundPhotoLibrary.hpp"
#include "backends/common/FolderPhotoLibrary.hpp"
#include "backends/common/XdgPictures.hpp"
#include "engine/raster/BitmapData.hpp"

namespace fs = std::filesystem;

namespace {

// Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty string.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A fresh folder and the XDG variables, put back as they were afterwards.
class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so the template has to be a string of our
        // own that can be changed.
        std::string tmpl = (fs::temp_directory_path() / "lumo-pictures-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        for (const char* name : {"XDG_PICTURES_DIR", "XDG_CONFIG_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            // Copied at once because a later setenv may invalidate the pointer from getenv. An
            // unset variable is kept apart from an empty one, so that TearDown can unset it again.
            saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
        std::error_code ec;
        // One test takes away write permission, without which the files inside could not be
        // removed. Most tests have no such folder, or have nothing to repair, and the error code
        // keeps that from throwing.
        fs::permissions(root / "Pictures" / "Lumo", fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }
    static void set(const char* name, const std::string& value) {
        // An empty value unsets the variable, which lets the case table express "not set" as an
        // empty string.
        value.empty() ? ::unsetenv(name) : ::setenv(name, value.c_str(), 1);
    }

    fs::path root;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// The Pictures folder and the book's folder under it, looked up in a child
// process: the user directories are read once per process.
std::pair<fs::path, fs::path> lookedUpAfresh() {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    // The child inherits the environment as the test has just set it, and has not looked up the
    // folders yet as long as the parent has not.
    pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        // Both lines end in a newline, so the parent can tell a complete answer from one cut
        // short.
        std::string answer = backends::xdgPicturesFolder().string() + '\n' +
                             backends::bookPicturesFolder("Lumo").string() + '\n';
        // The child leaves through _exit right after this, so it neither runs the test program's
        // exit handlers nor flushes output buffered before the fork a second time.
        ssize_t written = ::write(fds[1], answer.data(), answer.size());
        ::_exit(written == ssize_t(answer.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string answer;
    char buf[256];
    // read returns 0 only when all write ends are closed, which is why the parent has closed its
    // own first. The pipe is emptied before waiting for the child, so the child cannot block on a
    // full pipe.
    for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) > 0;) answer.append(buf, size_t(n));
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    auto split = answer.find('\n');
    if (split == std::string::npos || answer.empty() || answer.back() != '\n') return {};
    // Cuts off both newlines: for "/p\n/p/Lumo\n" split is 2 and the size is 11, so the second
    // part is the 7 characters from position 3.
    return {answer.substr(0, split), answer.substr(split + 1, answer.size() - split - 2)};
}

TEST_F(PicturesTest, FindsThePicturesFolderTheWayTheDesktopNamesIt) {
    struct Case {
        const char* name;
        std::string env;       // XDG_PICTURES_DIR, "" unset
        std::string userDirs;  // the line in user-dirs.dirs, "" no file
        fs::path expected;     // relative to the home folder unless absolute
    };
    // The order of precedence: an absolute variable wins over the file, a relative one is passed
    // over in favour of the file, and without a matching line in the file the folder is Pictures
    // under home.
    const std::vector<Case> cases = {
        {"variable", "/srv/shots", R"(XDG_PICTURES_DIR="$HOME/Bilder")", "/srv/shots"},
        {"relative variable is ignored", "shots", R"(XDG_PICTURES_DIR="$HOME/Bilder")", "Bilder"},
        {"user dirs under home", "", R"(XDG_PICTURES_DIR="$HOME/Mes images")", "Mes images"},
        {"user dirs absolute", "", R"(XDG_PICTURES_DIR="/data/pics")", "/data/pics"},
        {"no user dirs", "", "", "Pictures"},
        {"other dirs only", "", R"(XDG_MUSIC_DIR="$HOME/Music")", "Pictures"},
    };
    fs::path home = root / "home";
    fs::create_directories(home);
    set("HOME", home.string());
    set("XDG_CONFIG_HOME", (root / "config").string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file of the case before, so that an empty userDirs really means no file.
        fs::remove_all(root / "config");
        if (!c.userDirs.empty()) {
            fs::create_directories(root / "config");
            // The stream is a temporary and closes at the end of this statement, so the file is
            // complete before the child reads it. The desktop line comes first and must be passed
            // over.
            std::ofstream(root / "config" / "user-dirs.dirs") << "# written by a test\n"
                                                              << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                                              << c.userDirs << "\n";
        }
        set("XDG_PICTURES_DIR", c.env);
        fs::path want = c.expected.is_absolute() ? c.expected : home / c.expected;
        auto [pictures, book] = lookedUpAfresh();
        EXPECT_EQ(pictures, want);
        EXPECT_EQ(book, want / "Lumo");
    }
}

TEST_F(PicturesTest, SnapshotsLandInTheBookFolderAndNeverOverwrite) {
    set("XDG_PICTURES_DIR", (root / "Pictures").string());
    backends::FolderPhotoLibrary library(backends::bookPicturesFolder("Lumo"), "lumo");
    ASSERT_EQ(library.folder(), root / "Pictures" / "Lumo");
    ASSERT_TRUE(library.canAdd());

    engine::BitmapData red(4, 3, 0xFFFF0000), green(4, 3, 0xFF00FF00);
    ASSERT_TRUE(library.add(red));
    fs::path first = library.lastAdded();
    std::string firstBytes = readAll(first);
    // The name the next picture would take if the clock has not moved on.
    std::string stem = first.stem().string();
    // Keeps the name up to its last dash and puts 2 after it: lumo-20270101-120000-1 becomes
    // lumo-20270101-120000-2.png.
    fs::path decoy = first.parent_path() / (stem.substr(0, stem.rfind('-') + 1) + "2.png");
    std::ofstream(decoy) << "someone else's picture";

    ASSERT_TRUE(library.add(green));
    // If the clock still shows the same time, the endings 1 and 2 are both taken and the library
    // has to find another name; if it has moved on, the name differs anyway.
    fs::path second = library.lastAdded();
    EXPECT_NE(second, first);
    EXPECT_NE(second, decoy);
    EXPECT_EQ(readAll(first), firstBytes);
    EXPECT_EQ(readAll(decoy), "someone else's picture");
    // The three are the first picture, the decoy and the second picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(library.folder()), fs::directory_iterator()), 3)
        << "no temporary file is left behind";

    for (auto [file, colour] : {std::pair{first, 0xFF0000u}, std::pair{second, 0x00FF00u}}) {
        EXPECT_EQ(file.extension(), ".png");
        std::string bytes = readAll(file);
        auto picture = engine::BitmapData::decodePng({bytes.begin(), bytes.end()});
        ASSERT_NE(picture, nullptr) << file;
        // The last pixel of a 4x3 picture, so the whole picture must have been written; pixel
        // gives the colour without alpha.
        EXPECT_EQ(picture->pixel(3, 2), colour);
        EXPECT_NE(fs::status(file).permissions() & fs::perms::others_read, fs::perms::none);
    }
}

TEST_F(PicturesTest, CannotAddWhereNothingCanBeWritten) {
    std::ofstream(root / "file") << "x";
    // An empty path, and a folder whose parent is a regular file. Nobody can create the second,
    // not even root, so it fails whoever runs the tests.
    for (const fs::path& folder : {fs::path(), root / "file" / "Lumo"}) {
        SCOPED_TRACE(folder);
        backends::FolderPhotoLibrary library(folder, "lumo");
        EXPECT_FALSE(library.canAdd());
        // add has to refuse by itself, since a caller may not have asked canAdd first.
        EXPECT_FALSE(library.add(engine::BitmapData(2, 2, 0xFF000000)));
    }
}

TEST_F(PicturesTest, ReadOnlyFolderCannotAdd) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders; the folder-under-a-file case covers it";
    fs::create_directories(root / "Pictures" / "Lumo");
    // Without write permission no file can be created, while read and execute still allow the
    // check at the end to list the folder.
    fs::permissions(root / "Pictures" / "Lumo", fs::perms::owner_read | fs::perms::owner_exec);
    backends::FolderPhotoLibrary library(root / "Pictures" / "Lumo", "lumo");
    EXPECT_FALSE(library.canAdd());
    EXPECT_FALSE(library.add(engine::BitmapData(2, 2, 0xFF000000)));
    EXPECT_TRUE(fs::is_empty(root / "Pictures" / "Lumo"));
}

// A save killed half-way leaves its hidden temporary file; only such files
// of ours go, never a save under way nor anyone else's file.
TEST_F(PicturesTest, LeftoversOfDeadSavesAreCleared) {
    const fs::path folder = root / "Pictures" / "Lumo";
    fs::create_directories(folder);
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(2);
    // A leftover is a dot, the library's prefix, a dash and exactly six characters, with nothing
    // after them. It goes only if it is also old and unlocked; the other rows each break one of
    // these conditions.
    const struct {
        const char* name;
        bool old;
        bool locked;  // a save under way holds its lock
        bool cleared;
    } files[] = {
        {".lumo-a1B2c3", true, false, true},
        {".lumo-d4E5f6", false, false, false},  // just made: its save may not hold the lock yet
        {".lumo-g7H8i9", true, true, false},
        {".other-a1B2c3", true, false, false},
        {".lumo-a1B2c", true, false, false},
        {".lumo-a1B2c3.png", true, false, false},
        {"lumo-20270101-120000-1.png", true, false, false},
    };
    std::vector<int> locks;
    for (const auto& f : files) {
        std::ofstream(folder / f.name) << "half a picture";
        // Set after writing, because writing would make the file new again.
        if (f.old) fs::last_write_time(folder / f.name, old);
        if (f.locked) {
            // The lock belongs to this open descriptor, so it holds even against another open of
            // the same file in this process. The descriptor therefore stays open until the library
            // has made its pass.
            locks.push_back(::open((folder / f.name).c_str(), O_RDONLY));
            ASSERT_EQ(::flock(locks.back(), LOCK_EX), 0);
        }
    }
    backends::FolderPhotoLibrary library(folder, "lumo");
    EXPECT_EQ(library.clearLeftovers(), 1);
    for (const auto& f : files) EXPECT_EQ(fs::exists(folder / f.name), !f.cleared) << f.name;
    for (int fd : locks) ::close(fd);
}

TEST_F(PicturesTest, PicturesSavedInTheBackgroundAreAllWrittenByTheEnd) {
    const fs::path folder = root / "Pictures" / "Lumo";
    fs::create_directories(folder);
    // A leftover from an earlier save, which has to be gone by the end as well: having no .png
    // extension, it would fail the check in the loop below.
    std::ofstream(folder / ".lumo-x1Y2z3") << "half a picture";
    fs::last_write_time(folder / ".lumo-x1Y2z3", fs::file_time_type::clock::now() - std::chrono::hours(2));
    const std::vector<std::uint32_t> colours = {0xFF0000, 0x00FF00, 0x0000FF};
    std::vector<std::uint32_t> expected = colours;
    expected.push_back(0x808080);
    {
        // The block ends the library's life before the folder is read; its destructor must not
        // return while saves are still waiting.
        backends::BackgroundPhotoLibrary library(std::make_shared<backends::FolderPhotoLibrary>(folder, "lumo"));
        engine::BitmapData picture(4, 3);
        for (std::uint32_t colour : colours) {
            // The caller draws into its picture again at once: what is saved is what it held.
            picture.fill(0xFF000000 | colour);
            ASSERT_TRUE(library.add(picture));
            // If the library kept a reference instead of a copy, this white could turn up among
            // the saved colours.
            picture.fill(0xFFFFFFFF);
        }
        // A picture nobody draws into again is kept as it is until saved.
        auto shared = std::make_shared<engine::BitmapData>(4, 3, 0xFF808080);
        ASSERT_TRUE(library.addShared(shared));
        // Gives up the test's own reference, so the library has to hold the picture itself until
        // it is saved.
        shared.reset();
        EXPECT_FALSE(library.addShared(nullptr));
    }
    std::vector<std::uint32_t> written;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ASSERT_EQ(entry.path().extension(), ".png") << entry.path() << " is left behind";
        std::string bytes = readAll(entry.path());
        auto picture = engine::BitmapData::decodePng({bytes.begin(), bytes.end()});
        ASSERT_NE(picture, nullptr) << entry.path();
        // Each picture is a single colour, so one pixel tells which one it is.
        written.push_back(picture->pixel(0, 0));
    }
    // A folder is listed in no fixed order, so both sides are sorted; equal lists then mean that
    // each picture was saved exactly once and the null one added nothing.
    std::sort(written.begin(), written.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(written, expected);
}

}  // namespace
