/*
 * Starts the picture book on a given runtime. The constructor loads the content library, checks it
 * against the class registry, resets the process-wide language and sound state, then instantiates
 * the root symbol and adds it to the stage. The registry links class names to C++ types, so
 * loading and instantiation both depend on it. The symbol context built on the way keeps the
 * library and registry in use for symbols made later. The order matters: content that fails to
 * load throws before the shared state or the stage is touched.
 */
#include "book/Book.hpp"

#include "book/behaviours/ACTbonbon.hpp"
#include "book/behaviours/ClickableObjects.hpp"
#include "book/behaviours/ClickableObjectsNoTween.hpp"
#include "book/behaviours/ClickableObjectsSimple.hpp"
#include "book/behaviours/DragAndDrop.hpp"
#include "book/behaviours/DragAndDropArmure.hpp"
#include "book/behaviours/DragAndDropClef.hpp"
#include "book/behaviours/DragAndDropPotion.hpp"
#include "book/bonus/bonusClip.hpp"
#include "book/bonus/bonusPage01.hpp"
#include "book/promo/menuPubPHP.hpp"
#include "book/services/Languages.hpp"
#include "book/services/soundLumoV06.hpp"
#include "book/shell/QuitScene.hpp"
#include "book/shell/RefsX.hpp"
#include "book/shell/RootScene.hpp"
#include "book/shell/mainMenuClip.hpp"
#include "book/shell/optionClip.hpp"
#include "book/shell/soundLumo.hpp"
#include "book/stories/story1/Pages.hpp"
#include "book/stories/story2/Pages.hpp"
#include "book/stories/story3/Pages.hpp"
#include "book/stories/story4/Pages.hpp"
#include "book/stories/story5/Pages.hpp"
#include "book/voices/Readings.hpp"
#include "book/voices/parentsGate.hpp"
#include "book/voices/parentsPlace.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/runtime/Runtime.hpp"
#include "engine/timeline/ClassRegistry.hpp"
#include "engine/timeline/Library.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace book {

Book::Book(engine::Runtime& runtime, const std::filesystem::path& assetRoot, const BookOptions& options)
    : assetRoot_(assetRoot) {
    // With no directory given, an asset root of "assets" reads from "assets/book".
    const auto contentDir = options.contentDir.empty() ? assetRoot / "book" : options.contentDir;
    const engine::ClassRegistry& registry = options.classes ? *options.classes : classes();
    auto library = engine::loadLibrary(contentDir);
    engine::checkBaseClasses(*library, registry);
    // The needs describe the book's own code, so a caller that brings its own classes skips this
    // check and contentMisses_ stays empty. Misses are recorded here, not thrown.
    if (!options.classes) contentMisses_ = checkBookLibrary(*library, contentNeeds(), contentDir.string());
    symbols_ = std::make_shared<engine::SymbolContext>(library, registry, &runtime);

    // Every start begins from the device's language, a full bank and no
    // quit bank yet; the build flags keep their values.
    globals();
    // These set-ups come before the root symbol is instantiated, so the clips made with it start
    // from the new state and not from what an earlier Book in the same process left.
    Languages::setUp(runtime.platform().device->languageCode());
    soundLumoV06::setUp(runtime.platform());
    soundLumo::reset(runtime.platform().sound);
    Readings::setUp(runtime.platform());

    auto root = symbols_->instantiate(library->rootSymbol());
    // A missing root is reported with the same exception type as unreadable content, so callers
    // have one failure to catch.
    if (!root) throw engine::ContentError(contentDir.string(), "root", "the root symbol cannot be made");
    runtime.stage().addChild(root);
    runtime.drainCues();
}

engine::FieldTable& Book::globals() {
    // The table lives as long as the process, but the expose calls below run again at every call,
    // with the same names and addresses each time.
    static engine::FieldTable table;
    RefsX::expose(table);
    table.expose("Languages.langueCourante", &Languages::langueCourante);
    table.expose("soundLumoV06.bulleVisible", &soundLumoV06::bulleVisible);
    return table;
}

// Each string is the name by which a class is looked up, so it must keep the spelling the content
// uses even if the C++ type is renamed. Story pages are added by their own registerPages.
void Book::registerClasses(engine::ClassRegistry& registry) {
    registry.add<RootScene>("RootScene");
    registry.add<mainMenuClip>("mainMenuClip");
    registry.add<optionClip>("optionClip");
    registry.add<QuitScene>("QuitScene");
    registry.add<Languages>("Languages");
    registry.add<bonusClip>("bonusClip");
    registry.add<bonusPage01>("bonusPage01");
    registry.add<menuPubPHP>("menuPubPHP");
    registry.add<parentsGate>("parentsGate");
    registry.add<parentsPlace>("parentsPlace");
    registry.add<ClickableObjects>("ClickableObjects");
    registry.add<ClickableObjectsSimple>("ClickableObjectsSimple");
    registry.add<ClickableObjectsNoTween>("ClickableObjectsNoTween");
    registry.add<ACTbonbon>("ACTbonbon");
    registry.add<DragAndDrop>("DragAndDrop");
    registry.add<DragAndDropArmure>("DragAndDropArmure");
    registry.add<DragAndDropArmureCasque>("DragAndDropArmureCasque");
    registry.add<DragAndDropArmureEpaule>("DragAndDropArmureEpaule");
    registry.add<DragAndDropClef>("DragAndDropClef");
    registry.add<DragAndDropPotion>("DragAndDropPotion");
    story1::registerPages(registry);
    story2::registerPages(registry);
    story3::registerPages(registry);
    story4::registerPages(registry);
    story5::registerPages(registry);
}

const engine::ClassRegistry& Book::classes() {
    // Filled by the lambda on the first call only; later calls return the same object, so the
    // reference stays valid until the process ends.
    static const engine::ClassRegistry registry = [] {
        engine::ClassRegistry r;
        registerClasses(r);
        return r;
    }();
    return registry;
}

}  // namespace book
