/*
 * Puts a folder-based shelf behind the engine's interface and calls the page's lumoStoreData hook
 * after a successful keep or remove and after every removeAll.
 */
#include "backends/web/WebReadings.hpp"

#include <emscripten.h>

// On a page without this hook the call does nothing, and the change stays in the folder alone.
EM_JS(void, lumo_store_data, (), {
    if (Module.lumoStoreData) Module.lumoStoreData();
});

EM_JS(void, lumo_data_folder, (char* out, int size), {
    stringToUTF8(Module.lumoDataFolder || "", out, size);
});

namespace web {

WebReadings::WebReadings(std::filesystem::path folder, std::function<void(const std::string&)> log)
    : folder_(std::move(folder), std::move(log)) {}

std::filesystem::path WebReadings::storedFolder() {
    char folder[512] = {};
    lumo_data_folder(folder, int(sizeof folder));
    // An empty answer means no stored folder; returning here keeps "readings" from becoming a
    // relative path.
    if (!*folder) return {};
    return std::filesystem::path(folder) / "readings";
}

bool WebReadings::keep(const Key& key, const std::vector<float>& samples, int sampleRate, std::string& error) {
    if (!folder_.keep(key, samples, sampleRate, error)) return false;
    lumo_store_data();
    return true;
}

bool WebReadings::remove(const Key& key) {
    if (!folder_.remove(key)) return false;
    lumo_store_data();
    return true;
}

void WebReadings::removeAll() {
    folder_.removeAll();
    lumo_store_data();
}

}  // namespace web
