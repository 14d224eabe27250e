#pragma once

// Small drawn objects the engine tests build their scenes from.

#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/display/Container.hpp"
#include "engine/display/Shape.hpp"

namespace enginetest {

inline std::shared_ptr<engine::Shape> filledRect(double w, double h, std::uint32_t rgb = 0xFF0000) {
    auto s = engine::make<engine::Shape>();
    s->graphics().beginFill(engine::Color{rgb});
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

inline std::shared_ptr<engine::Shape> filledCircle(double cx, double cy, double r, std::uint32_t rgb = 0xFF0000) {
    auto s = engine::make<engine::Shape>();
    s->graphics().beginFill(engine::Color{rgb});
    s->graphics().drawCircle(cx, cy, r);
    s->graphics().endFill();
    return s;
}

// A container showing a rectangle: drawn leaves pass touches to their
// container, so this is the smallest thing that is a touch target.
inline std::shared_ptr<engine::Container> touchBox(std::string name, double x, double y, double w, double h) {
    auto c = engine::make<engine::Container>();
    c->setName(std::move(name));
    c->setPosition({x, y});
    c->addChild(filledRect(w, h));
    return c;
}

inline headless::HeadlessOptions stageOf(int width, int height) {
    headless::HeadlessOptions o;
    o.config.stageWidth = width;
    o.config.stageHeight = height;
    return o;
}

}  // namespace enginetest
