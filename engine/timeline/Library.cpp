/*
 * Stores symbols by id with a second index from class name to id, and translated texts by key and
 * language. Lookups give nullptr when nothing matches.
 */
#include "engine/timeline/Library.hpp"

namespace engine {

const SymbolDef* Library::find(std::string_view id) const {
    auto it = symbols_.find(id);
    return it == symbols_.end() ? nullptr : &it->second;
}

const SymbolDef* Library::findByClass(std::string_view className) const {
    auto it = byClass_.find(className);
    return it == byClass_.end() ? nullptr : find(it->second);
}

bool Library::add(SymbolDef def) {
    if (symbols_.count(def.id)) return false;
    // emplace keeps an existing entry, so of two symbols with one class name findByClass returns
    // the first added.
    if (!def.className.empty()) byClass_.emplace(def.className, def.id);
    // A separate copy for the key, since def is moved in the same call.
    std::string id = def.id;
    symbols_.emplace(std::move(id), std::move(def));
    return true;
}

void StringTable::set(std::string key, std::string language, std::string text) {
    rows_[std::move(key)][std::move(language)] = std::move(text);
}

const std::string* StringTable::find(std::string_view key, std::string_view language) const {
    auto row = rows_.find(key);
    if (row == rows_.end()) return nullptr;
    auto cell = row->second.find(std::string(language));
    return cell == row->second.end() ? nullptr : &cell->second;
}

}  // namespace engine
