#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class ClassRegistry;
class FieldTable;
class Runtime;
class SymbolContext;
}  // namespace engine

namespace book {

// Where a book comes from other than the usual: tests play small books of
// their own, with classes of their own beside the book's.
struct BookOptions {
    std::filesystem::path contentDir;                  // default: <assetRoot>/book
    const engine::ClassRegistry* classes = nullptr;    // default: Book::classes()
};

// The picture book on a runtime: its classes, its content (read from
// <assetRoot>/book) and its root scene on the stage.
class Book {
public:
    // Loads the content and puts the root scene on the stage; throws
    // engine::ContentError when the content is broken.
    Book(engine::Runtime& runtime, const std::filesystem::path& assetRoot, const BookOptions& options = {});
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    static void registerClasses(engine::ClassRegistry& registry);
    // The book's classes, registered once.
    static const engine::ClassRegistry& classes();
    // The book's process-wide state (build flags, language, bank flag) by
    // name; a runner may set flags in it before a start.
    static engine::FieldTable& globals();

    // Makes symbols by id or class, as screens do at run time.
    const engine::SymbolContext& symbols() const { return *symbols_; }
    const std::filesystem::path& assetRoot() const { return assetRoot_; }

private:
    std::filesystem::path assetRoot_;
    std::shared_ptr<engine::SymbolContext> symbols_;
};

}  // namespace book
