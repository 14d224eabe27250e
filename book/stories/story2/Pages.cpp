#include "book/stories/story2/Pages.hpp"

namespace book::story2 {

// The story's pages are still placeholders drawn by the content alone.
void registerPages(engine::ClassRegistry&) {}

}  // namespace book::story2
