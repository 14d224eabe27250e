/*
 * Enters the seven page classes of story 4 in a class registry, each under its own class name.
 */
#include "book/stories/story4/Pages.hpp"

#include "book/stories/story4/hist04Page01.hpp"
#include "book/stories/story4/hist04Page01C_D.hpp"
#include "book/stories/story4/hist04Page02.hpp"
#include "book/stories/story4/hist04Page03.hpp"
#include "book/stories/story4/hist04Page04.hpp"
#include "book/stories/story4/hist04Page05.hpp"
#include "book/stories/story4/hist04Page06.hpp"

namespace book::story4 {

// A page class added to this story needs both its include above and a line here, or the registry
// gets no entry for it from this function.
void registerPages(engine::ClassRegistry& registry) {
    registry.add<hist04Page01>("hist04Page01");
    registry.add<hist04Page01C_D>("hist04Page01C_D");
    registry.add<hist04Page02>("hist04Page02");
    registry.add<hist04Page03>("hist04Page03");
    registry.add<hist04Page04>("hist04Page04");
    registry.add<hist04Page05>("hist04Page05");
    registry.add<hist04Page06>("hist04Page06");
}

}  // namespace book::story4
