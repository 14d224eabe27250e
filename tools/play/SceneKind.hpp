#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class DisplayObject;
class FieldTable;
class Runtime;
}  // namespace engine

namespace play {

// A scene the runner can play: the book, the engine's demo scene, or one a
// test program adds.
struct SceneKind {
    std::string name;
    // The scene's process-wide fields by name, which set-up may write.
    std::function<engine::FieldTable&()> globals;
    // Puts the scene on the stage, from `content` when a scenario names a
    // folder of its own; what it returns must live while the scene runs.
    std::function<std::shared_ptr<void>(engine::Runtime&, const std::filesystem::path& assets,
                                        const std::filesystem::path& content)>
        start;
    // The scene's drag actors, the pieces a child picks up and lets go.
    std::function<bool(const engine::DisplayObject&)> isPiece;
};

// "book" (when this build has the book), "demo", or a registered one.
std::optional<SceneKind> findScene(const std::string& name);
// Adds a scene, or replaces the one of the same name.
void registerScene(SceneKind scene);
// The book's pieces: its drag actors (in builds with the book).
bool isBookPiece(const engine::DisplayObject& o);
// The book when this build has it, else the demo.
std::string defaultSceneName();

}  // namespace play
