/*
 * Finds a page's children by instance name at the moment of each call, while the constructors
 * record the same names in the page's PageLookups. A nested child resolves through its parent, so
 * a missing parent makes the whole path missing. Actions go through get or clip and skip what
 * isn't found.
 */
#include "book/stories/PageLookups.hpp"

#include <cstdio>

#include "engine/timeline/Clip.hpp"
#include "engine/timeline/SymbolContext.hpp"

namespace book {

// name_ is declared before path_, so path_ can copy it after the parameter has been moved from.
Child::Child(engine::Container& page, PageLookups& lookups, std::string name, ChildNeeds needs)
    : page_(&page), lookups_(&lookups), name_(std::move(name)), path_(name_) {
    lookups.children.push_back({path_, std::move(needs)});
}

// The recorded path holds the whole chain, as in "ACTporte/poignee", while the lookup uses name_
// alone. The parent is kept by address and must outlive this child.
Child::Child(const Child& parent, std::string name, ChildNeeds needs)
    : parent_(&parent), lookups_(parent.lookups_), name_(std::move(name)), path_(parent.path_ + "/" + name_) {
    lookups_->children.push_back({path_, std::move(needs)});
}

engine::Container* Child::scope() const {
    if (page_) return page_;
    return dynamic_cast<engine::Container*>(parent_->get());
}

engine::DisplayObject* Child::get() const {
    auto* in = scope();
    return in ? in->childByName(name_) : nullptr;
}

// Also null when the child exists but is no Clip, so the goto calls skip it too.
engine::Clip* Child::clip() const { return dynamic_cast<engine::Clip*>(get()); }

std::shared_ptr<engine::DisplayObject> Child::shared() const {
    auto* object = get();
    return object ? object->shared_from_this() : nullptr;
}

void Child::show(bool shown) const {
    if (auto* object = get()) object->setVisible(shown);
}

void Child::takeNoTouches() const {
    if (auto* object = get()) object->setTouchEnabled(false);
}

void Child::gotoAndStop(int frame) const {
    if (auto* c = clip()) c->gotoAndStop(frame);
}

void Child::gotoAndPlay(int frame) const {
    if (auto* c = clip()) c->gotoAndPlay(frame);
}

void Child::gotoAndPlay(const std::string& label) const {
    if (auto* c = clip()) c->gotoAndPlay(label);
}

bool Child::overlaps(const Child& other) const {
    auto* a = get();
    auto* b = other.get();
    return a && b && a->hitTestObject(*b);
}

ChildSeries::ChildSeries(engine::Container& page, PageLookups& lookups, const char* pattern, int count,
                         ChildNeeds needs) {
    for (int number = 1; number <= count; ++number) {
        char name[96];
        // "ACTclef%02d" with a count of 2 declares ACTclef01 and ACTclef02; a name longer than 95
        // characters is cut.
        std::snprintf(name, sizeof name, pattern, number);
        children_.emplace_back(page, lookups, name, needs);
    }
}

SoundFile::SoundFile(PageLookups& lookups, std::string path) : path_(std::move(path)) {
    lookups.soundFiles.push_back(path_);
}

SymbolByClass::SymbolByClass(const engine::Clip& page, PageLookups& lookups, std::string className, int frames)
    : page_(&page), className_(std::move(className)) {
    lookups.made.push_back({className_, frames});
}

std::shared_ptr<engine::DisplayObject> SymbolByClass::make() const {
    const auto* context = page_->context();
    return context ? context->instantiateClass(className_) : nullptr;
}

}  // namespace book
