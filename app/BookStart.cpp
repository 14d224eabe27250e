#include "app/BookStart.hpp"

#include "book/Book.hpp"
#include "tour/Tour.hpp"

namespace app {

std::shared_ptr<void> startBook(engine::Runtime& runtime, const std::filesystem::path& assets) {
    return std::make_shared<book::Book>(runtime, assets);
}

int playTour(const std::filesystem::path& assets, const std::filesystem::path& outDir) {
    return tour::tourBook(assets, outDir);
}

}  // namespace app
