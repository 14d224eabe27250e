#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

// Translation tables: one row per key, one column per language code.
class StringTable {
public:
    void set(std::string key, std::string language, std::string text);
    // The text of a key in a language, or nullptr.
    const std::string* find(std::string_view key, std::string_view language) const;
    bool hasKey(std::string_view key) const { return rows_.find(key) != rows_.end(); }
    const std::map<std::string, std::map<std::string, std::string>, std::less<>>& rows() const {
        return rows_;
    }

private:
    std::map<std::string, std::map<std::string, std::string>, std::less<>> rows_;
};

}  // namespace engine
