/*
 * Owns a backend and the book running on it, and offers both to a tour through the Subject
 * interface.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tour/Subject.hpp"

namespace book {
class Book;
}

namespace tour {

// The book started on a fresh headless backend, offline, as a tour sees it.
class HeadlessBook : public Subject {
public:
    HeadlessBook(const std::filesystem::path& assets, const std::string& language);
    ~HeadlessBook() override;
    HeadlessBook(const HeadlessBook&) = delete;
    HeadlessBook& operator=(const HeadlessBook&) = delete;

    headless::HeadlessBackend& backend() override { return *backend_; }
    engine::DisplayObject* root() const override;
    bool exited() const override;
    void stepFrame() override;
    void touchBegin(int id, engine::Point p) override;
    void touchEnd(int id, engine::Point p) override;
    bool key(engine::KeyEvent::Key key) override;

private:
    // Must stay declared before book_: members are initialised in this order, and the book is
    // built from this backend's runtime.
    std::unique_ptr<headless::HeadlessBackend> backend_;
    std::unique_ptr<book::Book> book_;
    // Weak, so that remembering the root does not keep it alive once the stage lets it go.
    std::weak_ptr<engine::DisplayObject> root_;
};

}  // namespace tour
