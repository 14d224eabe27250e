#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "book/needs/ContentNeeds.hpp"

namespace engine {
class Library;
}

namespace book {

// One name the code relies on that the content lacks.
struct ContentMiss {
    std::string file;  // the content file (or folder) at fault
    std::string what;  // the symbol and the missing name
};

// Checks the content under `assetRoot` against what the code looks up.
std::vector<ContentMiss> checkContent(const std::filesystem::path& assetRoot, const ContentNeeds& needs);

// Checks the book's library, loaded from `folder`, against what the code
// looks up in it (no files are read: quick enough for every start).
std::vector<ContentMiss> checkBookLibrary(const engine::Library& library, const ContentNeeds& needs,
                                          const std::string& folder);

}  // namespace book
