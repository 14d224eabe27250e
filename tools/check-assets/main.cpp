// Checks that the content holds every name the book's code relies on.
#include <cstdio>
#include <filesystem>

#include "book/needs/ContentCheck.hpp"
#include "support/CommandLine.hpp"

int main(int argc, char** argv) {
    std::filesystem::path assets = LUMO_ASSET_DIR;
    cli::CommandLine command("lumobook-check-assets", "Checks that the content holds every name the book's code relies on.");
    command.add_option("assets", assets, "The assets folder (default: the source tree's)")->option_text("DIR");
    // A status from `read` ends the program here; with none, `assets` holds the folder given or
    // the default set above.
    if (auto status = command.read(argc, argv)) return *status;
    const auto misses = book::checkContent(assets, book::contentNeeds());
    // Misses go out one per line, the file first, and a single one is enough to make the exit
    // status 1, so a script can stop on it.
    for (const auto& miss : misses) std::printf("%s: %s\n", miss.file.c_str(), miss.what.c_str());
    if (misses.empty()) {
        std::printf("The content in %s holds every name the book needs.\n", assets.c_str());
        return 0;
    }
    std::printf("%zu missing.\n", misses.size());
    return 1;
}
