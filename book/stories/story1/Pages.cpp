/*
 * Registers the eight page classes of story 1, each under a string equal to its class name.
 */
#include "book/stories/story1/Pages.hpp"

#include "book/stories/story1/page01.hpp"
#include "book/stories/story1/page02.hpp"
#include "book/stories/story1/page03.hpp"
#include "book/stories/story1/page04.hpp"
#include "book/stories/story1/page05.hpp"
#include "book/stories/story1/page06.hpp"
#include "book/stories/story1/page07.hpp"
#include "book/stories/story1/page08.hpp"

namespace book::story1 {

// A new page needs both its include above and a line here, since add() takes the class itself as
// well as its name.
void registerPages(engine::ClassRegistry& registry) {
    registry.add<page01>("page01");
    registry.add<page02>("page02");
    registry.add<page03>("page03");
    registry.add<page04>("page04");
    registry.add<page05>("page05");
    registry.add<page06>("page06");
    registry.add<page07>("page07");
    registry.add<page08>("page08");
}

}  // namespace book::story1
