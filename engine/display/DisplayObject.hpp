#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/core/FieldTable.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/events/EventDispatcher.hpp"

typedef struct _cairo cairo_t;

namespace engine {

class Container;
class Stage;
class RasterBudget;

// Anything on the display list. Positions are in the parent's coordinates;
// rotation is in degrees.
//
//     auto star = std::make_shared<Shape>();
//     star->setPosition({640, 400});
//     star->setScale(0.5);
//     star->addListener(events::TouchTap, this, &Page::onStar);
//     page.addChild(star);
//     if (star->bounds(nullptr).contains(finger)) ...  // stage coordinates
class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }

    // Setting a transform property from code detaches the object from its
    // timeline's authored motion, so the timeline never undoes what code did.
    void setX(double v) { x_ = v; scripted_ = true; }
    void setY(double v) { y_ = v; scripted_ = true; }
    void setPosition(Point p) { x_ = p.x; y_ = p.y; scripted_ = true; }
    void setScaleX(double v) { scaleX_ = v; scripted_ = true; }
    void setScaleY(double v) { scaleY_ = v; scripted_ = true; }
    void setScale(double v) { scaleX_ = scaleY_ = v; scripted_ = true; }
    void setRotation(double degrees);
    void setAlpha(double v) { alpha_ = v; scripted_ = true; }
    void setVisible(bool v) { visible_ = v; }

    // A solid tint: every drawn pixel takes the colour and keeps its alpha.
    const std::optional<Color>& tint() const { return tint_; }
    void setTint(std::optional<Color> c) { tint_ = c; }

    // How the object's pixels meet what is painted below it. Multiply darkens
    // by its colour and never lightens: paint under a dark line leaves the line
    // as it was, paint on white shows its own colour.
    enum class Blend { Normal, Multiply };
    Blend blend() const { return blend_; }
    void setBlend(Blend b) { blend_ = b; }

    // Objects that do not catch touches let them through to what is below.
    bool touchEnabled() const { return touchEnabled_; }
    void setTouchEnabled(bool v) { touchEnabled_ = v; }

    Container* parent() const { return parent_; }
    Stage* stage() const;
    // True when this object and all its ancestors are visible.
    bool visibleOnStage() const;

    Matrix localMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }
    // Maps this object's coordinates to those of `space` (nullptr: the stage root).
    Matrix matrixTo(const DisplayObject* space) const;
    Matrix matrixToStage() const;
    Point localToGlobal(Point p) const { return matrixToStage().apply(p); }
    Point globalToLocal(Point p) const { return matrixToStage().inverted().apply(p); }

    // Box of what is drawn, in the coordinates of `space` (nullptr: the stage).
    Rect bounds(const DisplayObject* space) const;
    // Box of what this object and all it holds draw, mapped by `m` from local coordinates.
    Rect treeBounds(const Matrix& m) const;
    // Do the stage-space boxes of the two objects overlap?
    bool hitTestObject(const DisplayObject& other) const;
    // Is the stage point inside the box, or, with shape, inside what is drawn?
    bool hitTestPoint(Point stagePoint, bool shape) const;

    // The mask is not drawn itself; only where it draws is this object seen.
    // It may stay anywhere in the display list and move or grow every frame.
    void setMask(std::shared_ptr<DisplayObject> mask);
    DisplayObject* mask() const { return mask_.get(); }
    bool isMask() const { return maskedCount_ > 0; }

    // Dragging bound to one touch point; the finger's offset is kept unless
    // lockCenter, and the position is kept inside bounds (parent coordinates).
    void startTouchDrag(int touchPointId, bool lockCenter = false, std::optional<Rect> bounds = {});
    void stopTouchDrag(int touchPointId);
    // Dragging that follows the primary pointer.
    void startDrag(bool lockCenter = false, std::optional<Rect> bounds = {});
    void stopDrag();

    // Own drawing (children excluded), in local coordinates.
    virtual Rect contentBounds() const { return {}; }
    virtual bool hitContent(Point) const { return false; }
    // Paints own content; `device` maps local coordinates to device pixels,
    // and kept rasters stay within the target's `budget`.
    virtual void paintContent(cairo_t*, const Matrix& /*device*/, RasterBudget& /*budget*/) const {}
    // Gets ready to paint its content at `device` before it shows (its kept
    // raster drawn); true when that took any work.
    virtual bool prepareContent(const Matrix& /*device*/, RasterBudget& /*budget*/) const { return false; }
    // Stands for painting its content where that would change no pixel
    // (outside what a frame paints): its kept raster is asked for as
    // painting asks, drawn if need be and there is room, but not painted.
    // False when the content has no raster, so it is painted.
    virtual bool markShown(const Matrix& /*device*/, RasterBudget& /*budget*/) const { return false; }
    // Clips and the stage receive touches; drawn leaves pass them to their clip.
    virtual bool interactive() const { return false; }
    virtual bool isContainer() const { return false; }

    // Used by timelines: transform changes that keep authored motion attached.
    void setAuthoredTransform(double x, double y, double sx, double sy, double rot, double alpha);
    bool scripted() const { return scripted_; }
    void clearScripted() { scripted_ = false; }

    std::shared_ptr<DisplayObject> self() { return shared_from_this(); }

    // The fields a screen, page or behaviour exposes to tools and tests.
    FieldTable& fields() { return fields_; }
    const FieldTable& fields() const { return fields_; }

private:
    friend class Container;

    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool touchEnabled_ = true;
    bool scripted_ = false;
    std::optional<Color> tint_;
    Blend blend_ = Blend::Normal;
    Container* parent_ = nullptr;
    std::shared_ptr<DisplayObject> mask_;
    int maskedCount_ = 0;
    FieldTable fields_;
};

template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

}  // namespace engine
