#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace backends {

// Gives each finger (and the mouse) that is down a small touch point id of
// its own, the smallest one free, and takes it back when it lifts.
class TouchPointIds {
public:
    // A finger is (touch device, finger); the mouse has a key of its own.
    using Key = std::pair<std::int64_t, std::int64_t>;

    int begin(Key key) {
        if (auto known = find(key)) return *known;
        int id = 1;
        while (taken(id)) ++id;
        ids_[key] = id;
        return id;
    }
    std::optional<int> find(Key key) const {
        auto it = ids_.find(key);
        if (it == ids_.end()) return std::nullopt;
        return it->second;
    }
    std::optional<int> end(Key key) {
        auto id = find(key);
        ids_.erase(key);
        return id;
    }
    void clear() { ids_.clear(); }

private:
    bool taken(int id) const {
        for (const auto& [k, used] : ids_) {
            (void)k;
            if (used == id) return true;
        }
        return false;
    }
    std::map<Key, int> ids_;
};

}  // namespace backends
