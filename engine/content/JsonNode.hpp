#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// Keeps the members of an object in file order, so the first fault reported
// is the first one in the file.
using Json = nlohmann::ordered_json;

// Parses a content file; a syntax error or a key given twice in one object
// throws ContentError naming the file.
Json parseJson(std::string_view text, const std::string& file);

// A value of a content file with its place (a JSON pointer), so every check
// can report where the fault is. Accessors throw ContentError on a wrong type.
class JsonNode {
public:
    JsonNode(const Json& value, const std::string& file, std::string pointer)
        : value_(&value), file_(&file), pointer_(std::move(pointer)) {}

    const std::string& file() const { return *file_; }
    const std::string& pointer() const { return pointer_; }
    [[noreturn]] void fail(const std::string& message) const;

    // Checks that this is an object whose keys are all among `known`.
    void expectObject(std::initializer_list<std::string_view> known) const;
    bool has(std::string_view key) const;
    // A member that must be present.
    JsonNode operator[](std::string_view key) const;
    std::optional<JsonNode> find(std::string_view key) const;
    std::vector<JsonNode> elements() const;
    std::vector<std::pair<std::string, JsonNode>> members() const;

    bool isString() const { return value_->is_string(); }
    bool isObject() const { return value_->is_object(); }
    std::string string() const;
    // A string that is not empty.
    std::string name() const;
    double number() const;
    // A number from 0 to 1.
    double fraction() const;
    int integer() const;
    bool boolean() const;

    // Optional members with their defaults.
    std::string string(std::string_view key, std::string fallback) const;
    double number(std::string_view key, double fallback) const;
    bool boolean(std::string_view key, bool fallback) const;

private:
    void expect(bool ok, const char* what) const;

    const Json* value_;
    const std::string* file_;
    std::string pointer_;
};

}  // namespace engine
