/*
 * Answers the runtime's requests for a language, a web page and a log line through SDL and stderr.
 * The language is taken from SDL's first preferred locale and reduced to a short code by the free
 * function languageCode.
 */
#include "backends/desktop/DesktopServices.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/runtime/Runtime.hpp"

namespace desktop {

namespace {
std::string lower(std::string s) {
    // tolower is defined only for unsigned char values and EOF, hence the parameter type.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
}  // namespace

// "zh-Hant" with no country splits into "zh" and "hant" and gives "zh-TW"; "fr" with "CA" gives
// plain "fr".
std::string languageCode(const std::string& language, const std::string& country) {
    std::string lang = lower(language);
    std::string rest = lower(country);
    // Some systems give the script inside the language: "zh-Hant", "zh_Hans_CN".
    if (auto cut = lang.find_first_of("-_"); cut != std::string::npos) {
        if (rest.empty()) rest = lang.substr(cut + 1);
        lang.resize(cut);
    }
    if (lang != "zh") return lang.empty() ? "en" : lang;
    bool traditional = rest.find("hant") != std::string::npos || rest == "tw" || rest == "hk" || rest == "mo";
    return traditional ? "zh-TW" : "zh-CN";
}

std::string DesktopDevice::languageCode() const {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = "en";
    if (locales && locales[0].language)
        code = desktop::languageCode(locales[0].language, locales[0].country ? locales[0].country : "");
    // SDL hands over the list as one allocation; code already holds its own copy.
    SDL_free(locales);
    return code;
}

void SdlBrowser::openChecked(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        if (auto* rt = engine::Runtime::current()) rt->log("cannot open " + url + ": " + SDL_GetError());
}

void StderrLog::line(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

}  // namespace desktop
