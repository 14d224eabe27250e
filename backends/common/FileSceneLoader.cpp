/*
 * Loads a scene package from disk during the call itself and posts the outcome, a library or an
 * error text, to the current runtime. Without a current runtime the callback is not called.
 */
#include "backends/common/FileSceneLoader.hpp"

#include <algorithm>

#include "engine/content/ContentLoader.hpp"
#include "engine/runtime/Runtime.hpp"

namespace backends {

namespace {
// Letters, digits and three marks pass; "a/b" fails for its slash and ".." by name, so a name
// cannot lead out of the scenes folder.
bool plainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_' || c == '.';
           });
}
}  // namespace

void FileSceneLoader::load(const std::string& name,
                           std::function<void(std::shared_ptr<const engine::Library>, std::string)> done) {
    std::shared_ptr<const engine::Library> library;
    std::string error;
    std::filesystem::path dir = root_ / "scenes" / name;
    if (!plainName(name)) {
        error = "not a scene name: \"" + name + "\"";
    } else if (!std::filesystem::is_directory(dir)) {
        error = "no scene package at " + dir.string();
    } else {
        // A broken package becomes an error text, so callers get it through the callback like the
        // other failures.
        try {
            library = engine::loadScenePackage(dir);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    // Delivered on a later turn, as a real loader would.
    if (auto* rt = engine::Runtime::current())
        rt->post([done, library, error] { done(library, error); });
}

}  // namespace backends
