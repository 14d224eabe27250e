/*
 * Asks SDL for the user's language, opens links through SDL and writes log lines to stderr.
 */
#include "backends/desktop/DesktopServices.hpp"

#include <SDL.h>

#include <cstdio>

#include "backends/common/LanguageCode.hpp"
#include "engine/runtime/Runtime.hpp"

namespace desktop {

std::string DesktopDevice::languageCode() const {
    // SDL returns one allocation or null; "en" stands when it gives no language, and the code is
    // built before the list is freed.
    SDL_Locale* locales = SDL_GetPreferredLocales();
    std::string code = "en";
    if (locales && locales[0].language)
        code = backends::languageCode(locales[0].language, locales[0].country ? locales[0].country : "");
    SDL_free(locales);
    return code;
}

void SdlBrowser::openChecked(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        if (auto* rt = engine::Runtime::current()) rt->log("cannot open " + url + ": " + SDL_GetError());
}

void StderrLog::line(const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); }

}  // namespace desktop
