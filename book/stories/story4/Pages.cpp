#include "book/stories/story4/Pages.hpp"

namespace book::story4 {

// The story's pages are still placeholders drawn by the content alone.
void registerPages(engine::ClassRegistry&) {}

}  // namespace book::story4
