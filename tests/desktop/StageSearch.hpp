#pragma once

#include <SDL.h>

#include <functional>

#include "engine/core/Geometry.hpp"
#include "engine/display/Container.hpp"

namespace testsupport {

// The first object, parents before children, for which `is` holds.
inline engine::DisplayObject* findObject(engine::DisplayObject& in,
                                         const std::function<bool(engine::DisplayObject&)>& is) {
    if (is(in)) return &in;
    if (auto* box = dynamic_cast<engine::Container*>(&in))
        for (int i = 0; i < box->numChildren(); ++i)
            if (auto* found = findObject(*box->childAt(i), is)) return found;
    return nullptr;
}

// A finger's touch as SDL sends it, at a point of a window of that size.
inline void pushFinger(Uint32 type, engine::Point at, int windowW, int windowH) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 7;
    e.tfinger.x = static_cast<float>(at.x / windowW);
    e.tfinger.y = static_cast<float>(at.y / windowH);
    SDL_PushEvent(&e);
}

}  // namespace testsupport
