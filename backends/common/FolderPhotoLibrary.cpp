/*
 * Saves each picture as a PNG in one folder. add() encodes it, writes and syncs a locked temporary
 * file, then moves that to the first free name made of prefix, time and counter. The lock ties
 * add() to clearLeftovers(), which deletes a temporary file only if it can lock it, so a save
 * still running in another process keeps its file.
 */
#include "backends/common/FolderPhotoLibrary.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/raster/BitmapData.hpp"

namespace backends {

namespace fs = std::filesystem;

FolderPhotoLibrary::FolderPhotoLibrary(fs::path folder, std::string prefix)
    : folder_(std::move(folder)), prefix_(std::move(prefix)) {}

// Creates the folder when it is missing, so asking can change the disk. W_OK and X_OK together are
// what making a file in a folder takes.
bool FolderPhotoLibrary::canAdd() const {
    if (folder_.empty()) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (!fs::is_directory(folder_, ec)) return false;
    return ::access(folder_.c_str(), W_OK | X_OK) == 0;
}

int FolderPhotoLibrary::clearLeftovers() const {
    if (folder_.empty()) return 0;
    const std::string start = "." + prefix_ + "-";
    // The minute's grace covers the short time in add() between making the file and locking it.
    const auto settled = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    int cleared = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // mkstemp's own: six letters or digits after the prefix.
        if (name.size() != start.size() + 6 || !name.starts_with(start) || !it->is_regular_file(ec)) continue;
        if (!std::all_of(name.begin() + long(start.size()), name.end(), [](unsigned char c) { return std::isalnum(c); }))
            continue;
        // On failure last_write_time() returns the earliest time, which would pass as old, so `ec`
        // is checked after it.
        if (it->last_write_time(ec) > settled || ec) continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0) continue;
        // LOCK_NB fails at once instead of waiting while a running save holds the lock.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::unlink(it->path().c_str()) == 0) ++cleared;
        ::close(fd);
    }
    return cleared;
}

bool FolderPhotoLibrary::add(const engine::BitmapData& picture) {
    if (!canAdd()) return false;
    auto bytes = picture.encodePng();
    if (bytes.empty()) return false;

    std::string tmpl = (folder_ / ("." + prefix_ + "-XXXXXX")).string();
    int fd = ::mkstemp(tmpl.data());
    if (fd < 0) return false;
    // Held until the file is closed, or the process dies: a lock that can be
    // taken marks a leftover.
    ::flock(fd, LOCK_EX);
    // mkstemp makes the file private; a picture is for the user to share.
    bool ok = ::fchmod(fd, 0644) == 0;
    size_t written = 0;
    while (ok && written < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A signal interrupted the call before anything was written; try again. Short writes are
        // handled by advancing `written`.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    // Synced before the rename, so the final name does not appear ahead of the data.
    ok = ok && written == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    ::localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    // The stamp counts whole seconds, so a second picture in the same second finds -1 taken and
    // gets -2.
    for (int n = 1; n < 10000; ++n) {
        char name[96];
        std::snprintf(name, sizeof name, "%s-%s-%d.png", prefix_.c_str(), stamp, n);
        fs::path target = folder_ / name;
        // Both fail when the name exists, so nothing is ever replaced; link()
        // serves file systems that cannot rename without replacing.
        if (::renameat2(AT_FDCWD, tmpl.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
            lastAdded_ = target;
            return true;
        }
        if (errno == EEXIST) continue;
        // These errors mean that the rename flag is not supported here, and link() is tried; any
        // other error ends the search.
        if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) break;
        if (::link(tmpl.c_str(), target.c_str()) == 0) {
            ::unlink(tmpl.c_str());
            lastAdded_ = target;
            return true;
        }
        // A name taken at link() moves on to the next number, as above.
        if (errno != EEXIST) break;
    }
    ::unlink(tmpl.c_str());
    return false;
}

}  // namespace backends
