#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using FieldValue = std::variant<bool, int, double, std::string>;

// Named views of an object's plain state, so that tools and tests can read
// (and, for set-up, write) the fields a screen or service keeps without
// knowing its class. The fields stay members of their owner; the table only
// points at them and must not outlive it.
class FieldTable {
public:
    void expose(const std::string& name, bool* field) { fields_[name] = field; }
    void expose(const std::string& name, int* field) { fields_[name] = field; }
    void expose(const std::string& name, double* field) { fields_[name] = field; }
    void expose(const std::string& name, std::string* field) { fields_[name] = field; }

    bool has(const std::string& name) const { return fields_.count(name) != 0; }
    std::optional<FieldValue> get(const std::string& name) const;
    // False when there is no such field or the value has another type
    // (an int is accepted for a double field).
    bool set(const std::string& name, const FieldValue& value);
    std::vector<std::string> names() const;

private:
    using Pointer = std::variant<bool*, int*, double*, std::string*>;
    std::map<std::string, Pointer> fields_;
};

std::string toString(const FieldValue& value);

}  // namespace engine
