// lumobook-play with the test pages: plays scenarios on small books of
// their own, made of the book's behaviours, its page template and the
// test pages here.
#include <memory>

#include "book/Book.hpp"
#include "tests/pages/TestPages.hpp"
#include "tools/play/CommandLine.hpp"
#include "tools/play/SceneKind.hpp"

int main(int argc, char** argv) {
    static const engine::ClassRegistry classes = [] {
        engine::ClassRegistry r;
        testpages::registerClasses(r);
        return r;
    }();
    play::registerScene({"testpages", book::Book::globals,
                         [](engine::Runtime& runtime, const std::filesystem::path& assets,
                            const std::filesystem::path& content) {
                             book::BookOptions options;
                             options.contentDir = content;
                             options.classes = &classes;
                             return std::static_pointer_cast<void>(std::make_shared<book::Book>(runtime, assets, options));
                         },
                         play::isBookPiece});
    return play::commandLine(argc, argv, LUMO_ASSET_DIR, LUMO_SCENARIO_OUT);
}
