#include "book/stories/story5/Pages.hpp"

namespace book::story5 {

// The story's pages are still placeholders drawn by the content alone.
void registerPages(engine::ClassRegistry&) {}

}  // namespace book::story5
