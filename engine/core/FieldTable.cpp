/*
 * Reads and writes an owner's fields by name through the typed pointers registered for them. Both
 * directions visit the pointer variant, so the field's own type decides what is copied out or
 * accepted.
 */
#include "engine/core/FieldTable.hpp"

#include <sstream>
#include <type_traits>

namespace engine {

std::optional<FieldValue> FieldTable::get(const std::string& name) const {
    auto it = fields_.find(name);
    if (it == fields_.end()) return std::nullopt;
    return std::visit([](auto* p) { return FieldValue(*p); }, it->second);
}

bool FieldTable::set(const std::string& name, const FieldValue& value) {
    auto it = fields_.find(name);
    if (it == fields_.end()) return false;
    // The only conversion made: an int 3 stored in a double field becomes 3.0. The reverse, 3.0
    // for an int field, falls through to the exact match below and returns false.
    if (auto** d = std::get_if<double*>(&it->second)) {
        if (auto* i = std::get_if<int>(&value)) {
            **d = *i;
            return true;
        }
    }
    return std::visit(
        [&](auto* p) {
            using T = std::remove_pointer_t<decltype(p)>;
            if (auto* v = std::get_if<T>(&value)) {
                *p = *v;
                return true;
            }
            return false;
        },
        it->second);
}

// In sorted order, since the map is keyed by name.
std::vector<std::string> FieldTable::names() const {
    std::vector<std::string> out;
    for (const auto& [name, pointer] : fields_) out.push_back(name);
    return out;
}


std::string toString(const FieldValue& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) return v ? "true" : "false";
            else if constexpr (std::is_same_v<T, std::string>) return v;
            else {
                // Default stream formatting keeps six significant digits of a double: 0.1234567
                // gives "0.123457", and 3.0 gives "3".
                std::ostringstream s;
                s << v;
                return s.str();
            }
        },
        value);
}

}  // namespace engine
