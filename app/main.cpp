// lumobook: the picture book in a window, or its headless tour when there
// is no display.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/BookStart.hpp"
#include "backends/desktop/DesktopBackend.hpp"

namespace fs = std::filesystem;

namespace {

struct Args {
    bool fullscreen = false;
    bool firstFrameExit = false;
    std::optional<fs::path> tour;
    std::optional<fs::path> assets;
};

void usage(std::FILE* out) {
    std::fputs("usage: lumobook [--windowed | --fullscreen] [--assets DIR] [--tour DIR]\n"
               "  --windowed          a resizable window (the default)\n"
               "  --fullscreen        fill the screen\n"
               "  --assets DIR        read the book's files from DIR\n"
               "  --tour DIR          play the headless tour and write its screenshots into DIR\n"
               "  --first-frame-exit  leave as soon as the first frame is on screen\n",
               out);
}

std::optional<Args> parse(int argc, char** argv) {
    Args a;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        auto value = [&]() -> std::optional<fs::path> {
            if (i + 1 >= argc) return std::nullopt;
            return fs::path(argv[++i]);
        };
        if (arg == "--windowed") a.fullscreen = false;
        else if (arg == "--fullscreen") a.fullscreen = true;
        else if (arg == "--first-frame-exit") a.firstFrameExit = true;
        else if (arg == "--tour" && (a.tour = value())) continue;
        else if (arg == "--assets" && (a.assets = value())) continue;
        else {
            std::fprintf(stderr, "lumobook: unknown or incomplete option '%s'\n", argv[i]);
            return std::nullopt;
        }
    }
    return a;
}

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
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--help" || std::string_view(argv[i]) == "-h") {
            usage(stdout);
            return 0;
        }
    auto args = parse(argc, argv);
    if (!args) {
        usage(stderr);
        return 2;
    }
    auto assets = findAssets(*args);
    if (!assets) return 2;
    if (args->tour) return tour(*assets, *args->tour);

    const fs::path fallbackTour = "tour";
    if (!haveDisplay()) {
        std::printf("No display (neither DISPLAY nor WAYLAND_DISPLAY is set): playing the headless tour instead.\n");
        return tour(*assets, fallbackTour);
    }
    desktop::DesktopOptions options;
    options.assetRoot = *assets;
    options.title = "Lumo";
    options.picturesSubfolder = "Lumo";
    options.fullscreen = args->fullscreen;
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
        if (args->firstFrameExit && backend->framesPresented() > 0) {
            std::puts("first frame presented");
            std::fflush(stdout);
            break;
        }
    }
    return 0;
}
