#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.hpp"
#include "engine/display/RenderMemo.hpp"

namespace engine {

// A display object with children in stacking order: index 0 is at the back.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Container();
    // Children that outlive their container (a touch still holds one) are left without a parent.
    ~Container() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    DisplayObject* childAt(int index) const;
    const Children& children() const { return children_; }

    // Adding a child that has another parent takes it from there first.
    DisplayObject* addChild(std::shared_ptr<DisplayObject> child);
    // The index is clamped to [0, numChildren].
    DisplayObject* addChildAt(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    void removeAllChildren();
    // -1 when `child` is not a child of this container.
    int childIndex(const DisplayObject* child) const;
    // Moves a child to an index, clamped to [0, numChildren - 1].
    void setChildIndex(DisplayObject* child, int index);
    void bringToFront(DisplayObject* child);

    DisplayObject* childByName(std::string_view name) const;
    template <class T> T* child(std::string_view name) const {
        return dynamic_cast<T*>(childByName(name));
    }
    std::shared_ptr<DisplayObject> sharedChild(std::string_view name) const;

    // With touchChildren off, the container itself is the target of touches on its children.
    bool touchChildren() const { return touchChildren_; }
    void setTouchChildren(bool v) { touchChildren_ = v; }

    // Kept as a picture, the container is drawn from one picture of itself
    // while it paints the same, and only where a drawing in it grew is it
    // painted again: for a still pile of layers that a drawing grows over.
    // It is one layer then: a blended child blends with what the container
    // draws under it, not with what lies behind the container.
    void setKeptAsPicture(bool kept);
    bool keptAsPicture() const { return keptAsPicture_; }
    // Where the renderer keeps that picture; empty while not kept.
    std::unique_ptr<RenderMemo>& keptPicture() const { return kept_; }

    bool interactive() const override { return true; }
    bool isContainer() const override { return true; }

protected:
    // Hooks for subclasses that track children (timelines).
    virtual void childRemoved(DisplayObject*) {}

private:
    Children children_;
    bool touchChildren_ = true;
    bool keptAsPicture_ = false;
    mutable std::unique_ptr<RenderMemo> kept_;
};

}  // namespace engine
