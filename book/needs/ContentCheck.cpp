/*
 * Compares loaded content with the names the code depends on and collects the misses instead of
 * stopping at the first. The full check loads the book and the quit scene, runs a Checker over the
 * needs of each, then joins the listed sound files with those named by the book's actors and looks
 * for them on disk. A package that fails to load adds its own entry, its symbol checks are
 * skipped, and the rest still runs.
 */
#include "book/needs/ContentCheck.hpp"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/content/ContentError.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/timeline/Library.hpp"
#include "engine/timeline/SymbolDef.hpp"

namespace book {

namespace fs = std::filesystem;

namespace {

// Symbols of these classes take their sound from the instance name whatever it begins with. The
// base class is compared as well, so a symbol whose class is not listed still counts when it
// derives directly from one that is.
const std::set<std::string, std::less<>> behaviours = {
    "ClickableObjects", "ClickableObjectsSimple", "ClickableObjectsNoTween", "DragAndDrop", "DragAndDropArmure",
    "DragAndDropArmureCasque", "DragAndDropArmureEpaule", "DragAndDropClef", "DragAndDropPotion"};

// The keyframe that places `name` in `def` (on `frame`, or on any frame).
const engine::Keyframe* placement(const engine::SymbolDef& def, const std::string& name, int frame) {
    // The first match in layer order wins. A frame of 0 searches everywhere; otherwise the span
    // must cover the frame, both ends included: a span from 5 to 9 is searched for frame 9 and
    // skipped for frame 10.
    for (const auto& layer : def.layers)
        for (const auto& span : layer.spans) {
            if (frame > 0 && (frame < span.first || frame > span.last)) continue;
            for (const auto& key : span.keys)
                if (key.name == name) return &key;
        }
    return nullptr;
}

// Runs needs against one library and appends to the caller's list. It holds references only, so
// the library and the list must both outlive it.
class Checker {
public:
    Checker(const engine::Library& library, std::vector<ContentMiss>& misses) : library_(library), misses_(misses) {}

    void check(const SymbolNeeds& needs, const std::string& folder) {
        // Without the symbol nothing else can be tested, so a single entry is made against the
        // folder; later entries can name the symbol's own source file.
        const engine::SymbolDef* def = library_.findByClass(needs.className);
        if (!def) {
            misses_.push_back({folder, "no symbol of class \"" + needs.className + "\""});
            return;
        }
        auto miss = [&](const std::string& what) {
            misses_.push_back({def->sourceFile, "symbol \"" + def->id + "\" (class " + needs.className + "): " + what});
        };
        if (def->frameCount < needs.minFrames)
            miss("has " + std::to_string(def->frameCount) + " frames, needs " + std::to_string(needs.minFrames));
        for (const auto& label : needs.labels)
            if (!def->labels.count(label)) miss("no frame label \"" + label + "\"");
        for (const auto& [name, frame] : needs.children)
            if (!keyAt(*def, name, frame))
                miss("no child \"" + name + "\"" + (frame > 0 ? " on frame " + std::to_string(frame) : ""));
        // A child that cannot be found is passed over in silence here and in the two loops below,
        // because reporting absence is the job of the children list above.
        for (const auto& [name, cls] : needs.childClasses)
            if (auto* child = placed(*def, name); child && child->className != cls)
                miss("child \"" + name + "\" is of class \"" + child->className + "\", needs \"" + cls + "\"");
        for (const auto& [name, frames] : needs.childFrames)
            if (auto* child = placed(*def, name); child && child->frameCount < frames)
                miss("child \"" + name + "\" has " + std::to_string(child->frameCount) + " frames, needs " +
                     std::to_string(frames));
        for (const auto& [name, labels] : needs.childLabels)
            if (auto* child = placed(*def, name))
                for (const auto& label : labels)
                    if (!child->labels.count(label))
                        miss("child \"" + name + "\" (symbol \"" + child->id + "\") has no label \"" + label + "\"");
    }

    // Every actor that takes its sound from its instance name.
    std::set<std::string> actorSounds() const {
        // A set, so a sound shared by several actors or keyframes is kept once.
        std::set<std::string> files;
        for (const auto& [id, def] : library_.symbols())
            for (const auto& layer : def.layers)
                for (const auto& span : layer.spans)
                    for (const auto& key : span.keys)
                        if (auto file = soundOf(key)) files.insert(*file);
        return files;
    }

private:
    // The keyframe that places `path` ("a/b": b inside a), on `frame` of
    // `def` for the first level and on any frame below it.
    const engine::Keyframe* keyAt(const engine::SymbolDef& def, const std::string& path, int frame = 0) const {
        // For "a/b" the first pass looks for "a" on the given frame, then steps into its symbol
        // and looks for "b" on any frame.
        const engine::SymbolDef* in = &def;
        size_t from = 0;
        for (;;) {
            const size_t slash = path.find('/', from);
            // On the last part slash is npos, and substr cuts the oversized length at the end of
            // the path.
            const engine::Keyframe* key = placement(*in, path.substr(from, slash - from), from == 0 ? frame : 0);
            // A missing part ends the walk with null; after the last part the result is the answer
            // either way.
            if (!key || slash == std::string::npos) return key;
            in = library_.find(key->symbol);
            if (!in) return nullptr;
            from = slash + 1;
        }
    }
    // Gives null both when the child is not placed and when the library has no symbol for it.
    const engine::SymbolDef* placed(const engine::SymbolDef& def, const std::string& path) const {
        const engine::Keyframe* key = keyAt(def, path);
        return key ? library_.find(key->symbol) : nullptr;
    }

    // Repeats the naming rule of soundFileFromName(), so the two must change together.
    // "ACTdog_bark" gives "soundAS/bark.mp3"; "ACTdog_img" gives nothing unless its symbol has one
    // of the listed behaviours.
    std::optional<std::string> soundOf(const engine::Keyframe& key) const {
        const auto* def = library_.find(key.symbol);
        const bool behaviour = def && (behaviours.count(def->className) || behaviours.count(def->baseClass));
        const bool actor = key.name.rfind("ACT", 0) == 0 && !key.name.ends_with("_img");
        if (!behaviour && !actor) return std::nullopt;
        if (std::count(key.name.begin(), key.name.end(), '_') != 1) return std::nullopt;
        return "soundAS/" + key.name.substr(key.name.find('_') + 1) + ".mp3";
    }

    const engine::Library& library_;
    std::vector<ContentMiss>& misses_;
};

// Only a ContentError becomes an entry and a null library; other exceptions pass through to the
// caller.
std::shared_ptr<engine::Library> load(const fs::path& dir, bool scene, std::vector<ContentMiss>& misses) {
    try {
        return scene ? engine::loadScenePackage(dir) : engine::loadLibrary(dir);
    } catch (const engine::ContentError& e) {
        misses.push_back({e.file(), e.what()});
    }
    return nullptr;
}

}  // namespace

std::vector<ContentMiss> checkBookLibrary(const engine::Library& library, const ContentNeeds& needs,
                                          const std::string& folder) {
    std::vector<ContentMiss> misses;
    Checker checker(library, misses);
    for (const auto& symbol : needs.book) checker.check(symbol, folder);
    return misses;
}

std::vector<ContentMiss> checkContent(const fs::path& assetRoot, const ContentNeeds& needs) {
    std::vector<ContentMiss> misses;
    // A set again, so a file that is both listed and named by an actor is reported once.
    std::set<std::string> sounds(needs.soundFiles.begin(), needs.soundFiles.end());

    const fs::path bookDir = assetRoot / "book";
    if (auto library = load(bookDir, false, misses)) {
        for (auto& miss : checkBookLibrary(*library, needs, bookDir.string())) misses.push_back(std::move(miss));
        // The set is returned by value, so it outlives the temporary Checker that built it. If the
        // book did not load, only the listed sounds are looked for.
        for (const auto& file : Checker(*library, misses).actorSounds()) sounds.insert(file);
    }

    const fs::path quitDir = assetRoot / "scenes" / needs.quitSceneName;
    if (auto library = load(quitDir, true, misses)) {
        Checker checker(*library, misses);
        for (const auto& symbol : needs.quitScene) checker.check(symbol, quitDir.string());
        // Each step passes null on to the next, so the one test at the end covers a missing root,
        // a missing "quit" on frame 1 and a missing symbol.
        const engine::SymbolDef* root = library->find(library->rootSymbol());
        const engine::Keyframe* quit = root ? placement(*root, "quit", 1) : nullptr;
        const engine::SymbolDef* question = quit ? library->find(quit->symbol) : nullptr;
        if (!question || question->className != "QuitScene")
            misses.push_back({root ? root->sourceFile : quitDir.string(),
                              "the top level has no child \"quit\" of class \"QuitScene\""});
    }

    for (const auto& file : sounds)
        if (!fs::is_regular_file(assetRoot / file)) misses.push_back({(assetRoot / file).string(), "no such sound file"});
    return misses;
}

}  // namespace book
