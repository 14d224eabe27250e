// lumobook: the picture book in a window, or its headless tour when there
// is no display.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/AppIcon.hpp"
#include "app/BookStart.hpp"
#include "backends/common/XdgPictures.hpp"
#include "backends/desktop/DesktopBackend.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/raster/BitmapData.hpp"
#include "support/CommandLine.hpp"

namespace fs = std::filesystem;

namespace {

// Under the user's Pictures folder.
constexpr const char* kPicturesSubfolder = "Lumo";

// Options as read from the command line. An empty optional means the option was not given, so a
// missing tour folder differs from one that was named.
struct Args {
    bool fullscreen = false;
    bool firstFrameExit = false;
    bool log = false;
    std::optional<fs::path> tour;
    std::optional<fs::path> assets;
};

// The soundAS folder alone marks a folder as assets. The error code overload turns a missing or
// unreadable path into false instead of an exception.
bool looksLikeAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "soundAS", ec);
}

// Installed: <prefix>/games/lumobook next to <prefix>/share/lumobook/assets.
// In a build folder: the link "assets" beside the program.
std::optional<fs::path> findAssets(const Args& a) {
    if (a.assets) {
        if (looksLikeAssets(*a.assets)) return a.assets;
        std::fprintf(stderr, "lumobook: %s holds no book assets (no soundAS folder)\n", a.assets->c_str());
        return std::nullopt;
    }
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path dir = exe.parent_path();
        for (const fs::path& beside : {dir.parent_path() / "share" / "lumobook" / "assets", dir / "assets"})
            if (looksLikeAssets(beside)) return beside;
    }
    std::fprintf(stderr, "lumobook: cannot find the book's assets; pass --assets DIR\n");
    return std::nullopt;
}

int tour(const fs::path& assets, const fs::path& out) {
    int written = 0;
    try {
        written = app::playTour(assets, out);
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "lumobook: cannot start the book: %s\n", e.what());
        return 2;
    } catch (const fs::filesystem_error& e) {
        std::fprintf(stderr, "lumobook: cannot write the tour into %s: %s\n", out.c_str(), e.code().message().c_str());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumobook: the tour stopped: %s\n", e.what());
        return 2;
    }
    std::printf("Wrote %d screenshots of the tour to %s\n", written, fs::absolute(out).c_str());
    return written > 0 ? 0 : 1;
}

// Where the tour goes when there is no display: "tour" in the current
// folder when one can be made there and it is not the system's root (a
// program started from the menu or as a service stands there); else under
// the user's cache folder.
fs::path fallbackTourFolder() {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    if (!ec && here != here.root_path()) {
        fs::create_directories(here / "tour", ec);
        if (!ec && ::access((here / "tour").c_str(), W_OK | X_OK) == 0) return here / "tour";
    }
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = cache && fs::path(cache).is_absolute() ? fs::path(cache)
                    : home && *home                         ? fs::path(home) / ".cache"
                                                            : fs::temp_directory_path(ec);
    return base / "lumobook" / "tour";
}

// A variable that is set but empty counts as unset, hence the test of the first character after
// the null check.
bool haveDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && *driver) return true;  // the user picked one; let SDL say if it fails
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    Args args;
    cli::CommandLine command("lumobook", "The picture book in a window, or its headless tour when there is no display.");
    bool windowed = false;
    command.add_flag("--windowed", windowed, "A resizable window that fits the screen (the default)");
    command.add_flag("--fullscreen", args.fullscreen, "Fill the screen instead");
    command.add_option("--assets", args.assets, "Read the book's files from DIR")->option_text("DIR");
    command.add_option("--tour", args.tour, "Play the headless tour and write its screenshots into DIR")
        ->option_text("DIR");
    command.add_flag("--first-frame-exit", args.firstFrameExit, "Leave as soon as the first frame is on screen");
    command.add_flag("--log", args.log, "Write the book's debug lines to stderr");
    const fs::path pictures = backends::bookPicturesFolder(kPicturesSubfolder);
    command.footer("In the book, Escape asks whether to leave; a second Escape leaves. Pictures taken in the\n"
                   "colouring bonus go to " +
                   (pictures.empty() ? std::string("no folder: there is no home folder") : pictures.string()) + ".");
    if (auto status = command.read(argc, argv)) return *status;
    // Checked here rather than by the reader, whose --help would tell it in
    // a line of its own.
    if (windowed && args.fullscreen) return command.mistake("--windowed and --fullscreen exclude each other");
    auto assets = findAssets(args);
    if (!assets) return 2;
    if (args.tour) return tour(*assets, *args.tour);

    if (!haveDisplay()) {
        std::printf("No display (neither DISPLAY nor WAYLAND_DISPLAY is set): playing the headless tour instead.\n");
        return tour(*assets, fallbackTourFolder());
    }
    desktop::DesktopOptions options;
    options.assetRoot = *assets;
    options.title = "Lumo";
    options.icon = engine::BitmapData::adopt(app::drawAppIcon(64));
    options.picturesSubfolder = kPicturesSubfolder;
    options.photoPrefix = "lumo";
    options.dataSubfolder = "lumobook/readings";
    options.userAgent = "lumobook/" LUMO_VERSION;
    options.fullscreen = args.fullscreen;
    options.echoLog = args.log;
    std::string bookError;
    std::vector<std::string> contentMisses;
    std::shared_ptr<void> book;
    auto start = [&](engine::Runtime& runtime) {
        try {
            book = app::startBook(runtime, *assets, &contentMisses);
        } catch (const std::exception& e) {
            bookError = e.what();
        }
    };
    std::optional<desktop::DesktopBackend> backend;
    try {
        backend.emplace(options, start);
    } catch (const std::exception& e) {
        std::printf("No display (%s): playing the headless tour instead.\n", e.what());
        return tour(*assets, fallbackTourFolder());
    }
    if (!bookError.empty()) {
        std::fprintf(stderr, "lumobook: cannot start the book: %s\n", bookError.c_str());
        return 1;
    }
    // Damaged content is the installation's fault, not a debug line: said
    // even without --log, and the book plays what it can.
    if (!contentMisses.empty()) {
        std::fprintf(stderr, "lumobook: the book's content lacks what the book looks up in it:\n");
        for (const auto& miss : contentMisses) std::fprintf(stderr, "  %s\n", miss.c_str());
    }
    while (backend->turn()) {
        if (args.firstFrameExit && backend->framesPresented() > 0) {
            std::puts("first frame presented");
            std::fflush(stdout);
            break;
        }
    }
    // The book goes while its runtime is still there.
    book.reset();
    backend.reset();
    return 0;
}
