#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace app {

// Puts the book on the stage of a fresh runtime; what it returns keeps the
// book alive. Throws engine::ContentError when the content is broken. What
// the content lacks of what the book looks up in it goes to `misses`, one
// line each, naming the file.
std::shared_ptr<void> startBook(engine::Runtime& runtime, const std::filesystem::path& assets,
                                std::vector<std::string>* misses = nullptr);

// Plays the book headless on a virtual clock and writes a screenshot of
// every screen and page into `outDir`; returns the number of pictures.
int playTour(const std::filesystem::path& assets, const std::filesystem::path& outDir);

}  // namespace app
