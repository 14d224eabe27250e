#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.hpp"
#include "engine/timeline/Library.hpp"

namespace engine {

// Loads a package of authored content: every "*.json" file under `dir`, in
// any folder depth, read in path order. Throws ContentError on the first
// fault, naming the file and the place in it.
std::shared_ptr<Library> loadLibrary(const std::filesystem::path& dir);

// The same for a given list of files, read in the order given.
std::shared_ptr<Library> loadLibraryFiles(const std::vector<std::filesystem::path>& files);

// One content file held in memory; `name` stands for its path in errors.
std::shared_ptr<Library> loadLibraryText(std::string_view json, const std::string& name = "<text>");

}  // namespace engine
