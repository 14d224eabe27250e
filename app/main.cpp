// lumobook: the picture book in a window, or its headless tour when there
// is no display.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>

#include "app/BookStart.hpp"
#include "backends/desktop/DesktopBackend.hpp"
#include "support/CommandLine.hpp"

namespace fs = std::filesystem;

namespace {

struct Args {
    bool fullscreen = false;
    bool firstFrameExit = false;
    bool log = false;
    std::optional<fs::path> tour;
    std::optional<fs::path> assets;
};

bool looksLikeAssets(const fs::path& dir) {
    std::error_code ec;
    return fs::is_directory(dir / "soundAS", ec);
}

// Installed: <prefix>/games/lumobook next to <prefix>/share/lumobook/assets.
// Otherwise the source tree it was built from.
std::optional<fs::path> findAssets(const Args& a) {
    if (a.assets) {
        if (looksLikeAssets(*a.assets)) return a.assets;
        std::fprintf(stderr, "lumobook: %s holds no book assets (no soundAS folder)\n", a.assets->c_str());
        return std::nullopt;
    }
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = exe.parent_path().parent_path() / "share" / "lumobook" / "assets";
        if (looksLikeAssets(installed)) return installed;
    }
    if (looksLikeAssets(LUMO_SOURCE_ASSETS)) return fs::path(LUMO_SOURCE_ASSETS);
    std::fprintf(stderr, "lumobook: cannot find the book's assets; pass --assets DIR\n");
    return std::nullopt;
}

int tour(const fs::path& assets, const fs::path& out) {
    int written = 0;
    try {
        written = app::playTour(assets, out);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumobook: cannot start the book: %s\n", e.what());
        return 2;
    }
    std::printf("Wrote %d screenshots of the tour to %s\n", written, fs::absolute(out).c_str());
    return written > 0 ? 0 : 1;
}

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
    auto* windowedFlag = command.add_flag("--windowed", windowed, "A resizable window that fits the screen (the default)");
    command.add_flag("--fullscreen", args.fullscreen, "Fill the screen")->excludes(windowedFlag);
    command.add_option("--assets", args.assets, "Read the book's files from DIR")->option_text("DIR");
    command.add_option("--tour", args.tour, "Play the headless tour and write its screenshots into DIR")
        ->option_text("DIR");
    command.add_flag("--first-frame-exit", args.firstFrameExit, "Leave as soon as the first frame is on screen");
    command.add_flag("--log", args.log, "Write the book's debug lines to stderr");
    if (auto status = command.read(argc, argv)) return *status;
    auto assets = findAssets(args);
    if (!assets) return 2;
    if (args.tour) return tour(*assets, *args.tour);

    const fs::path fallbackTour = "tour";
    if (!haveDisplay()) {
        std::printf("No display (neither DISPLAY nor WAYLAND_DISPLAY is set): playing the headless tour instead.\n");
        return tour(*assets, fallbackTour);
    }
    desktop::DesktopOptions options;
    options.assetRoot = *assets;
    options.title = "Lumo";
    options.picturesSubfolder = "Lumo";
    options.photoPrefix = "lumo";
    options.dataSubfolder = "lumobook/readings";
    options.userAgent = "lumobook/" LUMO_VERSION;
    options.fullscreen = args.fullscreen;
    options.echoLog = args.log;
    std::string bookError;
    std::shared_ptr<void> book;
    auto start = [&](engine::Runtime& runtime) {
        try {
            book = app::startBook(runtime, *assets);
        } catch (const std::exception& e) {
            bookError = e.what();
        }
    };
    std::optional<desktop::DesktopBackend> backend;
    try {
        backend.emplace(options, start);
    } catch (const std::exception& e) {
        std::printf("No display (%s): playing the headless tour instead.\n", e.what());
        return tour(*assets, fallbackTour);
    }
    if (!bookError.empty()) {
        std::fprintf(stderr, "lumobook: cannot start the book: %s\n", bookError.c_str());
        return 1;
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
