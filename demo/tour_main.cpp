// Plays the demo scene headless and writes a screenshot of each step.
#include <cstdio>
#include <filesystem>

#include "backends/headless/HeadlessBackend.hpp"
#include "demo/DemoScene.hpp"
#include "engine/content/ContentError.hpp"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    const fs::path assets = argc > 1 ? fs::path(argv[1]) : fs::path(LUMO_ASSET_DIR);
    const fs::path out = argc > 2 ? fs::path(argv[2]) : fs::path("tour");
    headless::HeadlessOptions options;
    options.assetRoot = assets;
    headless::HeadlessBackend backend(options);
    int written = 0;
    try {
        written = demo::tour(backend, assets, out);
    } catch (const engine::ContentError& e) {
        // Broken content is not worth a partial tour: say where it is and stop.
        std::fprintf(stderr, "lumo_demo_tour: cannot start, the content is broken:\n  %s\n", e.what());
        return 2;
    }
    std::printf("Wrote %d screenshots to %s\n", written, fs::absolute(out).c_str());
    return written > 0 ? 0 : 1;
}
