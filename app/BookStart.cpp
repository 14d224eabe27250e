/*
 * Starts the book on a given runtime or plays its tour, behind functions that keep the book's own
 * type out of the callers' sight.
 */
#include "app/BookStart.hpp"

#include "book/Book.hpp"
#include "tour/Tour.hpp"

namespace app {

std::shared_ptr<void> startBook(engine::Runtime& runtime, const std::filesystem::path& assets,
                                std::vector<std::string>* misses) {
    auto book = std::make_shared<book::Book>(runtime, assets);
    if (misses)
        for (const auto& miss : book->contentMisses()) misses->push_back(miss.file + ": " + miss.what);
    // The void pointer still destroys a Book: shared_ptr keeps the original deleter.
    return book;
}

int playTour(const std::filesystem::path& assets, const std::filesystem::path& outDir) {
    return tour::tourBook(assets, outDir);
}

}  // namespace app
