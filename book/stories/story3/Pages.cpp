/*
 * Links each class name used by the story's content to the C++ class to be created for it, in one
 * call that fills the registry it is given.
 */
#include "book/stories/story3/Pages.hpp"

#include "book/stories/story3/ACTcochonHist03Page04_img.hpp"
#include "book/stories/story3/hist03Page01.hpp"
#include "book/stories/story3/hist03Page02.hpp"
#include "book/stories/story3/hist03Page03.hpp"
#include "book/stories/story3/hist03Page04.hpp"
#include "book/stories/story3/hist03Page05.hpp"
#include "book/stories/story3/hist03Page06.hpp"

namespace book::story3 {

void registerPages(engine::ClassRegistry& registry) {
    registry.add<hist03Page01>("hist03Page01");
    registry.add<hist03Page02>("hist03Page02");
    registry.add<hist03Page03>("hist03Page03");
    registry.add<hist03Page04>("hist03Page04");
    registry.add<hist03Page05>("hist03Page05");
    registry.add<hist03Page06>("hist03Page06");
    // Not a page but a clip: hist03Page04 asks for it by this same string as className, so the two
    // must match.
    registry.add<ACTcochonHist03Page04_img>("ACTcochonHist03Page04_img");
}

}  // namespace book::story3
