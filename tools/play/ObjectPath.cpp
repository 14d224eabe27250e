/*
 * Walks a slash-separated path down the display tree, one child per segment, and turns a dead end
 * into a message that lists what the container held. The walk does not go back: once a child
 * matches, the rest of the path must be found inside it. isWithin goes the other way, up through
 * the parents.
 */
#include "tools/play/ObjectPath.hpp"

#include "engine/timeline/Clip.hpp"
#include "engine/display/Stage.hpp"
#include "engine/timeline/SymbolDef.hpp"

namespace play {

namespace {

bool matches(const engine::DisplayObject& child, std::string_view segment) {
    if (child.name() == segment) return true;
    // A child with an instance name can be reached by that name only, even if its class fits the
    // segment.
    if (!child.name().empty()) return false;
    auto* clip = dynamic_cast<const engine::Clip*>(&child);
    if (!clip || !clip->symbol()) return false;
    return clip->symbol()->className == segment || clip->symbol()->id == segment;
}

std::string describeChildren(const engine::Container& c) {
    auto labels = childLabels(c);
    std::string out;
    // Keeps the message short: with 30 children it lists 24 and then adds the dots.
    for (size_t i = 0; i < labels.size() && i < 24; ++i) out += (out.empty() ? "" : ", ") + labels[i];
    if (labels.size() > 24) out += ", ...";
    return out.empty() ? "no children" : "children: " + out;
}

}  // namespace

std::vector<std::string> childLabels(const engine::DisplayObject& object) {
    std::vector<std::string> out;
    if (!object.isContainer()) return out;
    for (const auto& child : static_cast<const engine::Container&>(object).children()) {
        std::string cls = className(*child);
        if (!child->name().empty()) out.push_back(child->name());
        else out.push_back("<" + (cls.empty() ? std::string("shape") : cls) + ">");
    }
    return out;
}

std::string className(const engine::DisplayObject& object) {
    auto* clip = dynamic_cast<const engine::Clip*>(&object);
    return clip ? clip->className() : "";
}

// A null object, such as a touch that hit nothing, is within nothing and gives false.
bool isWithin(const engine::DisplayObject* object, const engine::DisplayObject& ancestor) {
    for (; object; object = object->parent())
        if (object == &ancestor) return true;
    return false;
}

PathLookup findObject(engine::Stage& stage, engine::DisplayObject* root, std::string_view path) {
    PathLookup out;
    engine::DisplayObject* at = root;
    std::string walked = "root";
    size_t pos = 0;
    if (path.empty()) {
        out.error = "empty object path";
        return out;
    }
    auto firstEnd = path.find('/');
    std::string_view first = path.substr(0, firstEnd);
    if (first == "stage" || first == "root") {
        at = first == "stage" ? static_cast<engine::DisplayObject*>(&stage) : root;
        walked = std::string(first);
        // Position after the prefix: "root/a" goes on at 5, while "root" alone goes to its end, so
        // the loop below is skipped and the root itself is the result.
        pos = firstEnd == std::string_view::npos ? path.size() : firstEnd + 1;
    }
    // Comes after the prefix is read, so a path from "stage" still works when there is no root
    // scene.
    if (!at) {
        out.error = "there is no root scene on the stage";
        return out;
    }
    while (pos < path.size()) {
        auto end = path.find('/', pos);
        std::string_view segment = path.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
        // A slash at the very end leaves pos at the path's size and is accepted; a leading or
        // doubled slash gives an empty segment and an error.
        pos = end == std::string_view::npos ? path.size() : end + 1;
        if (segment.empty()) {
            out.error = "empty segment in \"" + std::string(path) + "\"";
            return out;
        }
        auto* container = at->isContainer() ? static_cast<engine::Container*>(at) : nullptr;
        engine::DisplayObject* next = nullptr;
        if (container)
            for (const auto& child : container->children())
                if (matches(*child, segment)) {
                    // The first match in child order wins, so an unnamed child matching by class
                    // hides a later one with that instance name.
                    next = child.get();
                    break;
                }
        if (!next) {
            out.error = "no \"" + std::string(segment) + "\" in " + walked + " (" +
                        (container ? describeChildren(*container) : std::string("it holds nothing")) + ")";
            return out;
        }
        at = next;
        walked += "/" + std::string(segment);
    }
    out.object = at;
    return out;
}

}  // namespace play
