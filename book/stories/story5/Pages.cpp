/*
 * Links class names to types for story 5, so that its pages and the drawbridge can be found in the
 * registry by string.
 */
#include "book/stories/story5/Pages.hpp"

#include "book/stories/story5/ACTpontHist05Page03.hpp"
#include "book/stories/story5/hist05Page01.hpp"
#include "book/stories/story5/hist05Page02.hpp"
#include "book/stories/story5/hist05Page03.hpp"
#include "book/stories/story5/hist05Page04.hpp"
#include "book/stories/story5/hist05Page05.hpp"
#include "book/stories/story5/hist05Page06.hpp"

namespace book::story5 {

void registerPages(engine::ClassRegistry& registry) {
    registry.add<hist05Page01>("hist05Page01");
    registry.add<hist05Page02>("hist05Page02");
    registry.add<hist05Page03>("hist05Page03");
    registry.add<hist05Page04>("hist05Page04");
    registry.add<hist05Page05>("hist05Page05");
    registry.add<hist05Page06>("hist05Page06");
    // The string has to match the className that hist05Page03 gives when it declares its bridge.
    registry.add<ACTpontHist05Page03>("ACTpontHist05Page03");
}

}  // namespace book::story5
