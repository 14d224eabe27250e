/*
 * Finds a scene by name and gives the functions that reach its global fields, start it and
 * recognise its pieces. Registered scenes are looked up before the built-in ones, and the book is
 * there only when LUMO_PLAY_WITH_BOOK is defined.
 */
#include "tools/play/SceneKind.hpp"

#include <map>

#include "demo/DemoScene.hpp"
#include "engine/core/FieldTable.hpp"
#ifdef LUMO_PLAY_WITH_BOOK
#include "book/Book.hpp"
#include "book/behaviours/DragBehaviour.hpp"
#endif

namespace play {

namespace {

// Made on first use, so a scene can be registered while other statics are still being set up.
std::map<std::string, SceneKind>& registered() {
    static std::map<std::string, SceneKind> scenes;
    return scenes;
}

}  // namespace

void registerScene(SceneKind scene) { registered()[scene.name] = std::move(scene); }

std::optional<SceneKind> findScene(const std::string& name) {
    // Looked up first, so a registered scene can stand in for "demo" or "book".
    if (auto it = registered().find(name); it != registered().end()) return it->second;
    if (name == "demo")
        return SceneKind{"demo", []() -> engine::FieldTable& {
                             static engine::FieldTable none;
                             return none;
                         },
                         [](engine::Runtime& rt, const std::filesystem::path& assets, const std::filesystem::path&) {
                             demo::start(rt, assets);
                             return std::shared_ptr<void>();
                         },
                         {}};
#ifdef LUMO_PLAY_WITH_BOOK
    if (name == "book")
        return SceneKind{"book", book::Book::globals,
                         [](engine::Runtime& rt, const std::filesystem::path& assets,
                            const std::filesystem::path& content) {
                             // The returned pointer owns the Book although its type is void, so
                             // the caller must hold it while the scene runs.
                             book::BookOptions options;
                             options.contentDir = content;
                             return std::static_pointer_cast<void>(std::make_shared<book::Book>(rt, assets, options));
                         },
                         isBookPiece};
#endif
    return std::nullopt;
}

#ifdef LUMO_PLAY_WITH_BOOK
bool isBookPiece(const engine::DisplayObject& o) { return dynamic_cast<const book::DragBehaviour*>(&o) != nullptr; }
#endif

std::string defaultSceneName() {
#ifdef LUMO_PLAY_WITH_BOOK
    return "book";
#else
    return "demo";
#endif
}

}  // namespace play
