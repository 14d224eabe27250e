#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "book/needs/ContentCheck.hpp"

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
    // engine::ContentError when the content cannot be read. The book's own
    // content is also checked for what the code looks up in it.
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
    // What the book's own content lacks of what its code looks up (a book
    // of other classes is not checked); the book may not play without it.
    const std::vector<ContentMiss>& contentMisses() const { return contentMisses_; }

private:
    std::filesystem::path assetRoot_;
    std::shared_ptr<engine::SymbolContext> symbols_;
    std::vector<ContentMiss> contentMisses_;
};

}  // namespace book
