#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class DisplayObject;
class Stage;
}  // namespace engine

namespace play {

// Finds an object by a path of instance names from the root scene, such as
// "histoire002Clip/hist02Page05/ACTclef03". A segment also matches a child
// with no instance name by its class or symbol (pages on their story clip's
// frames). "root" is the root scene and "stage" the stage, either alone or
// as the first segment. On failure `error` says where the path stopped and
// what was there instead.
struct PathLookup {
    engine::DisplayObject* object = nullptr;
    std::string error;
};

PathLookup findObject(engine::Stage& stage, engine::DisplayObject* root, std::string_view path);

// A container's children as paths name them: the instance name, or the
// class in angle brackets for a child without one.
std::vector<std::string> childLabels(const engine::DisplayObject& object);

// The class of an object as the content names it ("" for plain objects).
std::string className(const engine::DisplayObject& object);

// Is the object `ancestor` itself or inside it?
bool isWithin(const engine::DisplayObject* object, const engine::DisplayObject& ancestor);

}  // namespace play
