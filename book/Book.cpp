#include "book/Book.hpp"

#include "book/bonus/bonusClip.hpp"
#include "book/services/Languages.hpp"
#include "book/services/soundLumoV06.hpp"
#include "book/shell/QuitScene.hpp"
#include "book/shell/RefsX.hpp"
#include "book/shell/RootScene.hpp"
#include "book/shell/mainMenuClip.hpp"
#include "book/shell/optionClip.hpp"
#include "book/shell/soundLumo.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/timeline/ClassRegistry.hpp"
#include "engine/timeline/Library.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace book {

namespace {
Book* currentBook = nullptr;
}

Book::Book(engine::Runtime& runtime, const std::filesystem::path& assetRoot)
    : assetRoot_(assetRoot), previous_(currentBook) {
    auto library = engine::loadLibrary(assetRoot / "book");
    engine::checkBaseClasses(*library, classes());
    symbols_ = std::make_shared<engine::SymbolContext>(library, classes());
    currentBook = this;

    // Every start begins from the device's language, a full bank and no
    // quit bank yet; the build flags keep their values.
    exposeGlobals();
    Languages::setUp(runtime.platform().device->languageCode());
    soundLumoV06::setUp();
    soundLumo::reset();

    auto root = symbols_->instantiate(library->rootSymbol());
    if (!root) throw engine::ContentError((assetRoot / "book").string(), "root", "the root symbol cannot be made");
    runtime.stage().addChild(root);
    runtime.drainCues();
}

Book::~Book() { currentBook = previous_; }

Book* Book::current() { return currentBook; }

void Book::exposeGlobals() {
    RefsX::expose();
    engine::FieldTable::global().expose("Languages.langueCourante", &Languages::langueCourante);
    engine::FieldTable::global().expose("soundLumoV06.bulleVisible", &soundLumoV06::bulleVisible);
}

void Book::registerClasses(engine::ClassRegistry& registry) {
    registry.add<RootScene>("RootScene");
    registry.add<mainMenuClip>("mainMenuClip");
    registry.add<optionClip>("optionClip");
    registry.add<QuitScene>("QuitScene");
    registry.add<Languages>("Languages");
    registry.add<bonusClip>("bonusClip");
}

const engine::ClassRegistry& Book::classes() {
    static const engine::ClassRegistry registry = [] {
        engine::ClassRegistry r;
        registerClasses(r);
        return r;
    }();
    return registry;
}

}  // namespace book
