/*
 * Cuts a locale down to its bare language part, "en" when that is empty, and for Chinese chooses
 * between two written forms by what followed the language or by the country.
 */
#include "backends/common/LanguageCode.hpp"

#include <algorithm>
#include <cctype>

namespace backends {

namespace {
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

std::string languageCode(const std::string& language, const std::string& country) {
    std::string lang = lower(language);
    std::string rest = lower(country);
    // Some systems give the script inside the language: "zh-Hant", "zh_Hans_CN".
    if (auto cut = lang.find_first_of("-_"); cut != std::string::npos) {
        if (rest.empty()) rest = lang.substr(cut + 1);
        lang.resize(cut);
    }
    if (lang != "zh") return lang.empty() ? "en" : lang;
    // "zh-Hans-HK" leaves "hans-hk", which equals no region, so it gives "zh-CN".
    bool traditional = rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo";
    return traditional ? "zh-TW" : "zh-CN";
}

}  // namespace backends
