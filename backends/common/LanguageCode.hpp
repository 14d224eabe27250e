#pragma once

#include <string>

namespace backends {

// "fr", "en", ... and for Chinese "zh-CN" or "zh-TW", from a locale's
// language and country (or script) parts, or from a whole language tag
// ("fr-FR", "zh-Hant-HK") with no country.
std::string languageCode(const std::string& language, const std::string& country);

}  // namespace backends
