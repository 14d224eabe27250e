/*
 * Stores handlers as shared slots in lists keyed by event type and runs them from a copy of the
 * list. Copy and list share the slots, so a removal marks the slot before dropping it from the
 * list, and a dispatch under way sees the mark.
 */
#include "engine/events/EventDispatcher.hpp"

#include <algorithm>

namespace engine {

void EventDispatcher::addListener(std::string_view type, Handler handler) {
    Slots& list = slots_[std::string(type)];
    // Expired slots go before the duplicate check: identity rests on the owner's address, and a
    // new object may sit where a dead one was.
    std::erase_if(list, [](const auto& s) { return s->removed || s->handler.expired(); });
    for (const auto& s : list)
        if (s->handler.sameAs(handler)) return;
    list.push_back(std::make_shared<Slot>(Slot{std::move(handler)}));
}

void EventDispatcher::removeListener(std::string_view type, const Handler& handler) {
    auto it = slots_.find(std::string(type));
    if (it == slots_.end()) return;
    for (auto& s : it->second)
        if (!s->removed && s->handler.sameAs(handler)) s->removed = true;
    std::erase_if(it->second, [](const auto& s) { return s->removed; });
}

bool EventDispatcher::hasListener(std::string_view type) const {
    auto it = slots_.find(std::string(type));
    if (it == slots_.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const auto& s) { return !s->removed && !s->handler.expired(); });
}

void EventDispatcher::dispatch(Event& event) {
    auto it = slots_.find(event.type());
    if (it == slots_.end() || it->second.empty()) return;
    if (!event.target()) event.setTarget(this);
    event.setCurrentTarget(this);
    // The snapshot keeps slots alive even if a handler destroys this object.
    Slots snapshot = it->second;
    for (const auto& slot : snapshot) {
        if (slot->removed) continue;
        // A handler whose tracked owner has died returns without calling anything.
        slot->handler(event);
    }
}

std::vector<std::shared_ptr<const void>> EventDispatcher::handlerOwners() const {
    std::vector<std::shared_ptr<const void>> owners;
    // lockOwner() gives null for untracked handlers and for dead owners, so neither adds an entry;
    // an owner with several handlers appears once for each.
    for (const auto& [type, list] : slots_)
        for (const auto& s : list)
            if (auto owner = s->handler.lockOwner()) owners.push_back(std::move(owner));
    return owners;
}

}  // namespace engine
