#pragma once

#include <map>
#include <string>

#include "engine/core/FieldTable.hpp"

namespace play {

// The process-wide fields as they were, put back when a run ends so that one
// scenario's flags and language do not leak into the next.
class GlobalSnapshot {
public:
    explicit GlobalSnapshot(engine::FieldTable& table) : table_(table) {
        for (const auto& name : table.names())
            if (auto v = table.get(name)) values_.emplace(name, *v);
    }
    ~GlobalSnapshot() {
        for (const auto& [name, value] : values_) table_.set(name, value);
    }
    GlobalSnapshot(const GlobalSnapshot&) = delete;
    GlobalSnapshot& operator=(const GlobalSnapshot&) = delete;

private:
    engine::FieldTable& table_;
    std::map<std::string, engine::FieldValue> values_;
};

}  // namespace play
