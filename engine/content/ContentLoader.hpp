#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.hpp"
#include "engine/timeline/ClassRegistry.hpp"
#include "engine/timeline/Library.hpp"

namespace engine {

// Loads a package of authored content: every "*.json" file under `dir`, in
// any folder depth, read in path order. Throws ContentError on the first
// fault, naming the file and the place in it.
std::shared_ptr<Library> loadLibrary(const std::filesystem::path& dir);

// A separately packaged scene: a package as above whose files name, with
// "root", the symbol placed at its top level. Throws ContentError when none does.
std::shared_ptr<Library> loadScenePackage(const std::filesystem::path& dir);

// The same for a given list of files, read in the order given.
std::shared_ptr<Library> loadLibraryFiles(const std::vector<std::filesystem::path>& files);

// One content file held in memory; `name` stands for its path in errors.
std::shared_ptr<Library> loadLibraryText(std::string_view json, const std::string& name = "<text>");

// Checks a loaded library against the C++ classes of an application: a
// symbol's "base" must be a registered class, since it is what the symbol
// falls back on when its own class has no code; a base that names nothing
// would silently make a plain clip. Throws ContentError at that "base".
void checkBaseClasses(const Library& library, const ClassRegistry& registry);

}  // namespace engine
