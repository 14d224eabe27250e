/*
 * Exercises a folder-backed shelf of voice takes on a real temporary directory: tones are
 * synthesised, kept, listed, decoded and removed, and the bytes left on disk are compared. The
 * fixture's shelf() builds a new object over the same folder at every call, so a later call sees
 * earlier takes as a restarted program would. Messages from all those shelves gather in one vector
 * of the fixture. The two tests driven by a table of cases delete the folder before each case, so
 * no case inherits files from the one before.
 */
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "backends/common/FolderRecordingShelf.hpp"
#include "backends/common/VorbisFile.hpp"

namespace fs = std::filesystem;
using Key = engine::RecordingShelf::Key;

namespace {

constexpr int kRate = 22050;

// A file that cannot be opened reads as an empty string, so a lost take shows up as a mismatch in
// a comparison, not as an exception.
std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so the bytes are flushed and the file closed before this returns; a
// later read sees them whole.
void writeFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A voice-like tone, loud enough to be heard.
std::vector<float> tone(double seconds, double hz) {
    // The fraction of a sample is cut off: 1.5 seconds gives 33075 samples.
    std::vector<float> out(size_t(seconds * kRate));
    // The peak is 0.4, so the root mean square over whole periods is 0.4 / sqrt(2), about 0.283,
    // which the playback test relies on.
    for (size_t i = 0; i < out.size(); ++i) out[i] = 0.4f * float(std::sin(2 * M_PI * hz * double(i) / kRate));
    return out;
}

// Files in the folder, hidden ones included, as paths under it.
std::vector<std::string> filesUnder(const fs::path& root) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (!e.is_directory()) out.push_back(fs::relative(e.path(), root).string());
    // Directory iteration has no fixed order; sorting lets callers compare against a written list.
    std::sort(out.begin(), out.end());
    return out;
}

class ShelfTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the template has to be a writable string, and it
        // holds the real path afterwards.
        std::string tmpl = (fs::temp_directory_path() / "lumo-readings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        root = tmpl;
        // Named but not created: the shelf has to make it on the first take, and the test of
        // refused names checks that it never appears.
        folder = root / "readings";
    }
    void TearDown() override {
        std::error_code ec;
        // A test that stops early may leave this folder read-only, and its entries could then not
        // be deleted. In tests that never made it the call fails, which the error code absorbs.
        fs::permissions(folder / "fr", fs::perms::owner_all, ec);
        fs::remove_all(root, ec);
    }
    backends::FolderRecordingShelf shelf() {
        // The callback holds the fixture's address, so a shelf must not outlive the test that
        // asked for it.
        return backends::FolderRecordingShelf(folder, [this](const std::string& line) { log.push_back(line); });
    }

    fs::path root, folder;
    std::vector<std::string> log;
};

TEST_F(ShelfTest, KeptTakePlaysBackWholeAndOutlivesTheBook) {
    const Key key{"fr", "page01"};
    std::string error;
    ASSERT_TRUE(shelf().keep(key, tone(1.5, 220), kRate, error)) << error;
    // Another start of the book finds it as it was kept.
    auto again = shelf();
    EXPECT_EQ(again.keys(), std::vector<Key>{key});
    EXPECT_TRUE(again.has(key));
    auto decoded = backends::decodeVorbis(again.soundPath(key));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->sampleRate, kRate);
    // A tolerance of 0.01 seconds allows about 220 samples of difference at this rate.
    EXPECT_NEAR(double(decoded->samples.size()) / kRate, 1.5, 0.01);
    double energy = 0;
    for (float s : decoded->samples) energy += double(s) * s;
    // Vorbis is lossy, so samples cannot be compared one by one; loudness can. Silence would give
    // 0 and fail against 0.283 give or take 0.03.
    EXPECT_NEAR(std::sqrt(energy / double(decoded->samples.size())), 0.4 / std::sqrt(2.0), 0.03);
    EXPECT_EQ(filesUnder(folder), std::vector<std::string>{"fr/page01.ogg"});
    EXPECT_TRUE(log.empty());
    // Only the user may read them.
    for (const auto& own : {folder, folder / "fr", folder / "fr" / "page01.ogg"})
        EXPECT_EQ(fs::status(own).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << own;
}

// Whatever stops a new take from being written, the earlier one stays exactly as it was.
TEST_F(ShelfTest, FailedTakeNeverCostsTheEarlierOne) {
    // mend runs even when breakIt returned false, so it must cope with a fault that was never set
    // up.
    struct Case {
        const char* what;
        std::function<bool(const fs::path&)> breakIt;  // given the folder; false: cannot be tried here
        std::function<void(const fs::path&)> mend;
    };
    // Static, so both lambdas can use it without a capture: breakIt stores the soft limit here and
    // mend puts it back.
    static rlim_t savedLimit = 0;
    const std::vector<Case> cases = {
        {"disk full",
         [](const fs::path& readings) {
             // A tiny file system of its own over the folder, with the earlier take copied in and then filled.
             auto earlier = readAll(readings / "fr" / "page01.ogg");
             fs::path mountPoint = readings / "fr";
             fs::remove(mountPoint / "page01.ogg");
             // Mounting needs privileges that an ordinary user lacks. On failure the take deleted
             // just above is written back and the case is reported as not tried.
             if (::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=96k") != 0) {
                 writeFile(mountPoint / "page01.ogg", earlier);
                 return false;
             }
             writeFile(mountPoint / "page01.ogg", earlier);
             std::ofstream filler(mountPoint / "filler", std::ios::binary);
             std::string block(1024, 'x');
             // Flushing after every 1024 bytes makes a full disk show at once instead of staying
             // hidden in the stream's buffer; the first failure ends the loop.
             while (filler.write(block.data(), long(block.size())) && filler.flush()) {
             }
             return true;
         },
         [](const fs::path& readings) {
             fs::remove(readings / "fr" / "filler");
             // Read before unmounting, because the take that went through the failed write lives
             // on the small file system and vanishes with it. The copy written afterwards is what
             // the test compares.
             auto earlier = readAll(readings / "fr" / "page01.ogg");
             ::umount((readings / "fr").c_str());
             writeFile(readings / "fr" / "page01.ogg", earlier);
         }},
        {"largest file the process may write",
         [](const fs::path&) {
             // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored,
             // it lets the write fail with an error the shelf can report.
             std::signal(SIGXFSZ, SIG_IGN);
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             savedLimit = limit.rlim_cur;
             // Only the soft limit is lowered; the hard one stays, so mend can raise it again
             // without privileges.
             limit.rlim_cur = 4096;
             return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
         },
         [](const fs::path&) {
             rlimit limit{};
             ::getrlimit(RLIMIT_FSIZE, &limit);
             limit.rlim_cur = savedLimit;
             ::setrlimit(RLIMIT_FSIZE, &limit);
             std::signal(SIGXFSZ, SIG_DFL);
         }},
        {"read-only folder",
         [](const fs::path& readings) {
             // Read and execute still allow listing and opening, but no file can be created,
             // renamed or deleted in the folder.
             fs::permissions(readings / "fr", fs::perms::owner_read | fs::perms::owner_exec);
             return ::geteuid() != 0;  // root writes there all the same
         },
         [](const fs::path& readings) { fs::permissions(readings / "fr", fs::perms::owner_all); }},
    };
    const Key key{"fr", "page01"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        std::string error;
        ASSERT_TRUE(shelf().keep(key, tone(0.5, 220), kRate, error)) << error;
        const std::string earlier = readAll(folder / "fr" / "page01.ogg");
        const bool broken = c.breakIt(folder);
        if (broken) {
            error.clear();
            // Longer and of another pitch than the earlier take, so any of its bytes reaching the
            // old file would show.
            EXPECT_FALSE(shelf().keep(key, tone(12, 330), kRate, error));
            EXPECT_NE(error.find("page01.ogg"), std::string::npos) << error;
        }
        // Must come before the checks and before the next case, which both need a working folder
        // and normal limits.
        c.mend(folder);
        if (!broken) {
            std::cout << "[ not tried ] " << c.what << " cannot be made here\n";
            continue;
        }
        EXPECT_EQ(readAll(folder / "fr" / "page01.ogg"), earlier);
        // Hidden files are listed too, so a temporary file left by the failed attempt would fail
        // here.
        EXPECT_EQ(filesUnder(folder), std::vector<std::string>{"fr/page01.ogg"});
    }
}

// What else lies in the folder is passed over with one line naming it; the takes beside it play.
TEST_F(ShelfTest, StrayFilesAreSkippedAndNamedOnce) {
    struct Case {
        const char* what;
        const char* file;
        const char* bytes;  // nullptr: a folder
        const char* named;  // what the log line names
        const char* logLine;
        bool stays;
    };
    const std::vector<Case> cases = {
        {"a take cut short when the book was killed", "fr/.partial-page01-a1b2c3", "OggS half",
         "fr/.partial-page01-a1b2c3", "removed an unfinished take", false},
        {"a broken reading", "fr/page02.ogg", "OggS not really", "fr/page02.ogg", "not a sound this book can play, left alone", true},
        {"an empty reading", "fr/page03.ogg", "", "fr/page03.ogg", "not a sound this book can play, left alone", true},
        {"another kind of file", "fr/notes.txt", "hello", "fr/notes.txt", "not a reading, left alone", true},
        {"a sound of another kind", "fr/page04.mp3", "ID3", "fr/page04.mp3", "not a reading, left alone", true},
        {"a folder where a take would be", "fr/page05.ogg", nullptr, "fr/page05.ogg", "not a reading, left alone", true},
        {"a shelf of a strange name", "two words/page01.ogg", "x", "two words", "not a reading, left alone", true},
        {"a file where a shelf would be", "de", "x", "de", "not a reading, left alone", true},
    };
    const Key key{"fr", "page01"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        // The log belongs to the fixture and outlives a case; without this the count of one line
        // below would include earlier cases.
        log.clear();
        std::string error;
        ASSERT_TRUE(shelf().keep(key, tone(0.5, 220), kRate, error)) << error;
        const std::string earlier = readAll(folder / "fr" / "page01.ogg");
        const fs::path stray = folder / c.file;
        // With bytes, only the parents are made and the file follows; without, the path itself
        // becomes a folder, as for page05.ogg.
        fs::create_directories(c.bytes ? stray.parent_path() : stray);
        if (c.bytes) writeFile(stray, c.bytes);
        // One shelf is held for the whole case, since the listing is repeated on the same object.
        auto s = shelf();
        EXPECT_EQ(s.keys(), std::vector<Key>{key});
        // The repeat is deliberate: the second listing must give the same key and add no second
        // log line.
        EXPECT_EQ(s.keys(), std::vector<Key>{key});
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log.front(), std::string(c.logLine) + ": " + (folder / c.named).string());
        EXPECT_EQ(fs::exists(stray), c.stays);
        EXPECT_EQ(readAll(folder / "fr" / "page01.ogg"), earlier);
        s.removeAll();
        EXPECT_EQ(fs::exists(stray), c.stays) << "removing every reading removes only readings";
        EXPECT_FALSE(fs::exists(folder / "fr" / "page01.ogg"));
    }
}

TEST_F(ShelfTest, NamesThatCouldLeaveTheFolderAreRefused) {
    std::string error;
    // Covers climbing out through either part, as with shelf "..", which would put page01.ogg
    // beside the folder, then empty parts, a separator inside a name and a name of 65 characters.
    for (const Key& key : std::vector<Key>{{"fr", "../escape"}, {"..", "page01"}, {"fr", ""}, {"", "page01"},
                                           {"fr", "page/01"}, {"fr", std::string(65, 'a')}}) {
        SCOPED_TRACE(key.shelf + "/" + key.name);
        error.clear();
        EXPECT_FALSE(shelf().keep(key, tone(0.2, 220), kRate, error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(shelf().has(key));
        EXPECT_FALSE(shelf().remove(key));
    }
    // A refused key must be turned down before any directory is made for it.
    EXPECT_FALSE(fs::exists(folder));
    EXPECT_FALSE(fs::exists(root / "escape.ogg"));
}

TEST_F(ShelfTest, NoFolderMeansNoRecordings) {
    // Built directly because shelf() would supply the temporary folder and a log callback.
    backends::FolderRecordingShelf none({}, {});
    std::string error;
    EXPECT_FALSE(none.keep({"fr", "page01"}, tone(0.2, 220), kRate, error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(none.keys().empty());
    EXPECT_FALSE(none.has({"fr", "page01"}));
}

}  // namespace
