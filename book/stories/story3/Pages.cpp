#include "book/stories/story3/Pages.hpp"

namespace book::story3 {

// The story's pages are still placeholders drawn by the content alone.
void registerPages(engine::ClassRegistry&) {}

}  // namespace book::story3
