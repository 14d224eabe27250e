#pragma once

#include "engine/display/Container.hpp"
#include "engine/display/Drags.hpp"

namespace engine {

// The root of the display list, in authored stage units.
class Stage : public Container {
public:
    enum class ScaleMode { ExactFit, ShowAll };

    Stage(int width, int height) : width_(width), height_(height) {}

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }

    // How a backend maps the stage onto its screen. Exact fit stretches both
    // directions independently, so the aspect ratio is not kept.
    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode m) { scaleMode_ = m; }

    Color background() const { return background_; }
    void setBackground(Color c) { background_ = c; }

    // The whole stage catches touches that hit nothing else.
    Rect contentBounds() const override { return Rect::of(0, 0, width_, height_); }
    bool hitContent(Point p) const override { return contentBounds().contains(p); }

    // What drags objects on this stage; nullptr while nothing routes its touches.
    Drags* drags() const { return drags_; }
    void setDrags(Drags* drags) { drags_ = drags; }

private:
    int width_;
    int height_;
    ScaleMode scaleMode_ = ScaleMode::ShowAll;
    Color background_{0xFFFFFF};
    Drags* drags_ = nullptr;
};

}  // namespace engine
