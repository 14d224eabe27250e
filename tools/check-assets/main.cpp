// Checks that the content holds every name the book's code relies on.
#include <cstdio>
#include <filesystem>

#include "book/needs/ContentCheck.hpp"

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(LUMO_ASSET_DIR);
    const auto misses = book::checkContent(assets, book::contentNeeds());
    for (const auto& miss : misses) std::printf("%s: %s\n", miss.file.c_str(), miss.what.c_str());
    if (misses.empty()) {
        std::printf("The content in %s holds every name the book needs.\n", assets.c_str());
        return 0;
    }
    std::printf("%zu missing.\n", misses.size());
    return 1;
}
