/*
 * Keeps sound takes as Ogg Vorbis files, one per key, at folder/shelf/name.ogg. The disk is the
 * only record: keys() and has() look there each time and accept a file only if its name is valid
 * and its sound can be read. keep() writes a partial file beside the target and renames it over
 * the earlier take, so a failed save leaves that one in place. Files passed over are logged
 * through skip(), which remembers them in reported_.
 */
#include "backends/common/FolderRecordingShelf.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "backends/common/VorbisFile.hpp"

namespace backends {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".ogg";
// Temporary files begin with a dot, so no listing ever takes one for a take.
constexpr const char* kPartial = ".partial-";

std::string reason(const fs::path& where, int err) { return where.string() + ": " + std::strerror(err); }

// Loops because write() may take only part of the bytes, and starts again when a signal interrupts
// it.
bool writeAll(int fd, const std::vector<unsigned char>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += size_t(n);
    }
    return true;
}

// A rename is only lasting once the folder that holds it is on the disk too.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

FolderRecordingShelf::FolderRecordingShelf(fs::path folder, std::function<void(const std::string&)> log)
    : folder_(std::move(folder)), log_(std::move(log)) {}

// Without dots and slashes a word cannot be "..", name a path outside the folder, or look like a
// partial file. The size limit is 64 bytes.
bool FolderRecordingShelf::validWord(const std::string& word) {
    return !word.empty() && word.size() <= 64 && std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    });
}

// Does not check the key; methods that touch the disk call validWord() first.
fs::path FolderRecordingShelf::fileOf(const Key& key) const { return folder_ / key.shelf / (key.name + kExtension); }

std::string FolderRecordingShelf::soundPath(const Key& key) const { return fileOf(key).string(); }

// Logs a file once, however often the folder is listed; keep() makes it reportable again.
void FolderRecordingShelf::skip(const fs::path& file, const std::string& why) const {
    if (reported_.insert(file).second && log_) log_(why + ": " + file.string());
}

// Listing also tidies: partial files found on the way are deleted. What is neither a partial file
// nor a playable take is reported and left.
std::vector<FolderRecordingShelf::Key> FolderRecordingShelf::keys() const {
    std::vector<Key> found;
    std::error_code ec;
    if (folder_.empty() || !fs::is_directory(folder_, ec)) return found;
    for (const auto& shelf : fs::directory_iterator(folder_, ec)) {
        const std::string shelfName = shelf.path().filename().string();
        if (!shelf.is_directory(ec) || !validWord(shelfName)) {
            skip(shelf.path(), "not a reading, left alone");
            continue;
        }
        for (const auto& entry : fs::directory_iterator(shelf.path(), ec)) {
            const fs::path& file = entry.path();
            const std::string fileName = file.filename().string();
            if (fileName.starts_with(kPartial)) {
                // What a take killed half-way left; the earlier take is untouched.
                if (fs::remove(file, ec)) skip(file, "removed an unfinished take");
                continue;
            }
            // stem() drops only the last extension, so "a.b.ogg" gives "a.b", which validWord()
            // refuses for its dot.
            Key key{shelfName, file.stem().string()};
            if (!entry.is_regular_file(ec) || file.extension() != kExtension || !validWord(key.name)) {
                skip(file, "not a reading, left alone");
                continue;
            }
            if (!vorbisLengthMs(file)) {
                skip(file, "not a sound this book can play, left alone");
                continue;
            }
            found.push_back(std::move(key));
        }
    }
    // Directory order is arbitrary; sorting gives callers a stable one.
    std::sort(found.begin(), found.end());
    return found;
}

// Applies the same tests as keys() to a single file, so the two agree on what counts as a take.
bool FolderRecordingShelf::has(const Key& key) const {
    if (folder_.empty() || !validWord(key.shelf) || !validWord(key.name)) return false;
    const fs::path file = fileOf(key);
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    if (vorbisLengthMs(file)) return true;
    skip(file, "not a sound this book can play, left alone");
    return false;
}

// Each failure returns false with `error` filled in; on success `error` is left as it was.
bool FolderRecordingShelf::keep(const Key& key, const std::vector<float>& samples, int sampleRate,
                                std::string& error) {
    if (folder_.empty()) {
        error = "this device keeps no recordings";
        return false;
    }
    if (!validWord(key.shelf) || !validWord(key.name)) {
        error = "not a name for a recording: \"" + key.shelf + "/" + key.name + "\"";
        return false;
    }
    auto bytes = encodeVorbis(samples, sampleRate);
    if (bytes.empty()) {
        error = "the take could not be encoded at " + std::to_string(sampleRate) + " Hz";
        return false;
    }
    const fs::path shelf = folder_ / key.shelf;
    std::error_code ec;
    // Looked up before create_directories(), after which both would exist. For the first take of
    // all both are true, and both folders become private.
    const bool newFolder = !fs::exists(folder_, ec), newShelf = !fs::exists(shelf, ec);
    fs::create_directories(shelf, ec);
    if (ec) {
        error = shelf.string() + ": " + ec.message();
        return false;
    }
    // A family's voices are theirs alone, as is each take (0600 below); a
    // folder someone made before is left as they made it.
    if (newFolder) fs::permissions(folder_, fs::perms::owner_all, ec);
    if (newShelf) fs::permissions(shelf, fs::perms::owner_all, ec);
    // Made in the shelf itself, because rename() works only within one file system.
    std::string partial = (shelf / (std::string(kPartial) + key.name + "-XXXXXX")).string();
    int fd = ::mkostemp(partial.data(), O_CLOEXEC);
    if (fd < 0) {
        error = reason(shelf, errno);
        return false;
    }
    bool ok = ::fchmod(fd, 0600) == 0 && writeAll(fd, bytes) && ::fsync(fd) == 0;
    // Saved now, since close() may change errno.
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    // Replaces an earlier take of the same key in one step: a reader finds the old file or the new
    // one.
    if (ok && ::rename(partial.c_str(), fileOf(key).c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(partial.c_str());
        error = reason(fileOf(key), err ? err : EIO);
        return false;
    }
    syncFolder(shelf);
    // The file is new, so if it turns out unreadable later, that is worth a fresh log line.
    reported_.erase(fileOf(key));
    return true;
}

// False also when there was no such take; only a real removal needs the folder synced.
bool FolderRecordingShelf::remove(const Key& key) {
    if (folder_.empty() || !validWord(key.shelf) || !validWord(key.name)) return false;
    std::error_code ec;
    bool removed = fs::remove(fileOf(key), ec);
    if (removed) syncFolder(folder_ / key.shelf);
    return removed;
}

void FolderRecordingShelf::removeAll() {
    std::error_code ec;
    // keys() returns a finished list, so deleting does not disturb a listing under way. It has
    // also cleared partial files, which would otherwise keep a shelf from being empty below.
    for (const auto& key : keys()) remove(key);
    // A shelf left empty goes too; one that holds something else stays.
    if (folder_.empty() || !fs::is_directory(folder_, ec)) return;
    for (const auto& shelf : fs::directory_iterator(folder_, ec))
        if (shelf.is_directory(ec) && fs::is_empty(shelf.path(), ec)) fs::remove(shelf.path(), ec);
}

}  // namespace backends
