/*
 * Keeps children in stacking order and their raw parent pointers in step with the list. Adding
 * ends in addChildAt() and taking away in removeChild(), so a child sits in one container at a
 * time. The list shares ownership of its children, while the way back up owns nothing.
 */
#include "engine/display/Container.hpp"

#include <algorithm>

namespace engine {

Container::Container() = default;

void Container::setKeptAsPicture(bool kept) {
    keptAsPicture_ = kept;
    if (!kept) kept_.reset();
}

Container::~Container() {
    for (auto& child : children_)
        if (child->parent_ == this) child->parent_ = nullptr;
}

DisplayObject* Container::childAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

DisplayObject* Container::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

DisplayObject* Container::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) return nullptr;
    // An object that held itself or one of its ancestors would make a loop of the display list.
    for (const DisplayObject* o = this; o; o = o->parent())
        if (o == child.get()) return nullptr;
    // Removal comes before the clamp because the child may already be here: with three children,
    // re-adding one at index 3 finds two left and puts it at 2.
    if (child->parent_) child->parent_->removeChild(child.get());
    index = std::clamp(index, 0, numChildren());
    child->parent_ = this;
    DisplayObject* raw = child.get();
    children_.insert(children_.begin() + index, std::move(child));
    return raw;
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject* child) {
    int i = childIndex(child);
    if (i < 0) return nullptr;
    // This reference keeps the child alive through the erase and the childRemoved() hook, which
    // runs once the child has left the list and has no parent.
    auto held = children_[static_cast<size_t>(i)];
    children_.erase(children_.begin() + i);
    held->parent_ = nullptr;
    childRemoved(held.get());
    return held;
}

void Container::removeAllChildren() {
    while (!children_.empty()) removeChild(children_.back().get());
}

int Container::childIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int from = childIndex(child);
    if (from < 0) return;
    // The index is the child's final place, counted after it is taken out: moving A to 1 in A, B,
    // C gives B, A, C. The parent stays and childRemoved() is not called.
    index = std::clamp(index, 0, numChildren() - 1);
    auto held = children_[static_cast<size_t>(from)];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(held));
}

void Container::bringToFront(DisplayObject* child) { setChildIndex(child, numChildren() - 1); }

// Among children sharing a name, the one furthest back wins.
DisplayObject* Container::childByName(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

std::shared_ptr<DisplayObject> Container::sharedChild(std::string_view name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

}  // namespace engine
