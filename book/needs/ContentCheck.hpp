#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "book/needs/ContentNeeds.hpp"

namespace book {

// One name the code relies on that the content lacks.
struct ContentMiss {
    std::string file;  // the content file (or folder) at fault
    std::string what;  // the symbol and the missing name
};

// Checks the content under `assetRoot` against what the code looks up.
std::vector<ContentMiss> checkContent(const std::filesystem::path& assetRoot, const ContentNeeds& needs);

}  // namespace book
