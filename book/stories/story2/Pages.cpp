/*
 * Registers the story's page classes and its rabbit clip under string names. The clip's name must
 * stay equal to the className that hist02Page01 gives when it declares its rabbit picture, or the
 * two no longer refer to the same class.
 */
#include "book/stories/story2/Pages.hpp"

#include "book/stories/story2/ACTlapinHist02Page01.hpp"
#include "book/stories/story2/hist02Page01.hpp"
#include "book/stories/story2/hist02Page02.hpp"
#include "book/stories/story2/hist02Page03.hpp"
#include "book/stories/story2/hist02Page04.hpp"
#include "book/stories/story2/hist02Page05.hpp"
#include "book/stories/story2/hist02Page06.hpp"

namespace book::story2 {

void registerPages(engine::ClassRegistry& registry) {
    registry.add<hist02Page01>("hist02Page01");
    registry.add<ACTlapinHist02Page01>("ACTlapinHist02Page01");
    registry.add<hist02Page02>("hist02Page02");
    registry.add<hist02Page03>("hist02Page03");
    registry.add<hist02Page04>("hist02Page04");
    registry.add<hist02Page05>("hist02Page05");
    registry.add<hist02Page06>("hist02Page06");
}

}  // namespace book::story2
