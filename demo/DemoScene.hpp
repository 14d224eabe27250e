#pragma once

#include <filesystem>

namespace engine {
class Runtime;
class ClassRegistry;
}
namespace headless {
class HeadlessBackend;
}

namespace demo {

// A small scene made from content files: a clip with labels, a tap actor
// that bounces, a dragged object and a mask. It shows what the engine does
// before the book's own screens exist.
void registerClasses(engine::ClassRegistry& registry);
// Loads <assetRoot>/demo and puts its root clip on the stage; throws
// engine::ContentError, naming the file and place, when the content is broken.
void start(engine::Runtime& runtime, const std::filesystem::path& assetRoot);
// Plays the demo on a headless backend and writes a screenshot of each step
// into `outDir`; returns the number of pictures written.
int tour(headless::HeadlessBackend& backend, const std::filesystem::path& assetRoot,
         const std::filesystem::path& outDir);

}  // namespace demo
