/*
 * Runs the book on a headless backend of its own and passes frame steps, touches and keys to that
 * backend's runtime. The constructor makes the backend, then the book on its runtime, and then
 * remembers the first object on the stage as the root.
 */
#include "tour/HeadlessBook.hpp"

#include "book/Book.hpp"

namespace tour {

namespace {
headless::HeadlessOptions optionsFor(const std::filesystem::path& assets, const std::string& language) {
    headless::HeadlessOptions o;
    o.assetRoot = assets;
    o.language = language;
    return o;
}
}  // namespace

HeadlessBook::HeadlessBook(const std::filesystem::path& assets, const std::string& language)
    : backend_(std::make_unique<headless::HeadlessBackend>(optionsFor(assets, language))),
      book_(std::make_unique<book::Book>(backend_->runtime(), assets)) {
    if (backend_->stage().numChildren() > 0) root_ = backend_->stage().children().front();
}

// The runtime goes first: it stops what still runs before the book goes.
HeadlessBook::~HeadlessBook() {
    backend_.reset();
    book_.reset();
}

engine::DisplayObject* HeadlessBook::root() const {
    auto r = root_.lock();
    // A root that is still owned elsewhere but has no parent counts as gone too. The returned
    // pointer owns nothing, so ask again after stepping frames.
    return r && r->parent() ? r.get() : nullptr;
}

bool HeadlessBook::exited() const { return backend_->runtime().exitRequested(); }

void HeadlessBook::stepFrame() {
    auto& rt = backend_->runtime();
    // Advances the clock to the next frame's due time, whatever the frame rate.
    rt.advanceTo(rt.nextFrameMicros());
}

void HeadlessBook::touchBegin(int id, engine::Point p) { backend_->runtime().touchBegin(id, p); }
void HeadlessBook::touchEnd(int id, engine::Point p) { backend_->runtime().touchEnd(id, p); }
bool HeadlessBook::key(engine::KeyEvent::Key key) { return backend_->runtime().keyDown(key); }

}  // namespace tour
