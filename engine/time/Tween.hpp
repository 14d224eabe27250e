#pragma once

#include <functional>
#include <memory>

namespace engine {

class DisplayObject;
class TweenList;

// Animates one numeric property of a display object over displayed frames.
// The property takes the start value at once; after n of `frames` displayed
// frames it is from + (to - from) * ease(n / frames). A new tween on the same
// property of the same object replaces the running one.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    enum class Property { X, Y, ScaleX, ScaleY, Rotation, Alpha };
    using Curve = std::function<double(double)>;

    // Starts a tween that `list` steps each displayed frame.
    static std::shared_ptr<Tween> start(TweenList& list, DisplayObject& target, Property property, double from,
                                        double to, int frames, Curve curve);

    Tween(std::weak_ptr<DisplayObject> target, Property property, double from, double to, int frames,
          Curve curve);

    void stop();
    bool finished() const { return done_; }
    double value() const;
    Property property() const { return property_; }
    const DisplayObject* target() const { return rawTarget_; }

    // One displayed frame. Used by the runtime's tween list.
    void step();

private:
    void apply(double v) const;

    std::weak_ptr<DisplayObject> target_;
    const DisplayObject* rawTarget_;
    Property property_;
    double from_, to_;
    int frames_;
    int elapsed_ = 0;
    Curve curve_;
    bool done_ = false;
};

}  // namespace engine
