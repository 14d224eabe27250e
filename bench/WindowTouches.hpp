#pragma once

#include <SDL.h>

#include <chrono>
#include <string>

#include "backends/desktop/DesktopBackend.hpp"
#include "engine/display/Container.hpp"

namespace bench {

// The first object shown on the stage under an instance name.
inline engine::DisplayObject* findShown(engine::DisplayObject& o, const std::string& name) {
    if (o.name() == name && o.visibleOnStage()) return &o;
    if (o.isContainer())
        for (const auto& c : static_cast<engine::Container&>(o).children())
            if (auto* found = findShown(*c, name)) return found;
    return nullptr;
}

inline engine::Point centreOf(const engine::DisplayObject& o) {
    engine::Rect box = o.bounds(nullptr);
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// A finger event put on SDL's queue, as the window system would, at a stage
// point of a window that shows the whole stage.
inline void pushFinger(desktop::DesktopBackend& backend, Uint32 type, engine::Point stagePoint) {
    const auto& stage = backend.runtime().stage();
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = 1;
    e.tfinger.x = float(stagePoint.x / stage.stageWidth());
    e.tfinger.y = float(stagePoint.y / stage.stageHeight());
    SDL_PushEvent(&e);
}

inline void tap(desktop::DesktopBackend& backend, engine::Point stagePoint) {
    pushFinger(backend, SDL_FINGERDOWN, stagePoint);
    pushFinger(backend, SDL_FINGERUP, stagePoint);
}

// Runs the main loop for a while of real time.
inline void turnFor(desktop::DesktopBackend& backend, double ms) {
    auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(static_cast<long>(ms * 1000));
    while (std::chrono::steady_clock::now() < end && backend.turn(5)) {
    }
}

}  // namespace bench
