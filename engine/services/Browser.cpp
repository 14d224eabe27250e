#include <glib.h>

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/core/Printable.hpp"
#include "engine/services/Network.hpp"
#include "engine/services/Platform.hpp"

namespace engine {

namespace {

// The characters a URL may hold as they are; any other must come
// percent-encoded. The apostrophe, legal in a URL, is refused too: programs
// the URL is handed to may quote with it, and no store link needs one.
bool urlCharacter(unsigned char c) {
    if (g_ascii_isalnum(c)) return true;
    static constexpr std::string_view marks = "-._~:/?#[]@!$&()*+,;=%";
    return marks.find(static_cast<char>(c)) != std::string_view::npos;
}

}  // namespace

bool isWebUrl(const std::string& url) {
    if (url.empty() || !std::all_of(url.begin(), url.end(), [](unsigned char c) { return urlCharacter(c); }))
        return false;
    std::unique_ptr<GUri, decltype(&g_uri_unref)> uri(g_uri_parse(url.c_str(), G_URI_FLAGS_NONE, nullptr),
                                                      &g_uri_unref);
    if (!uri) return false;
    const char* scheme = g_uri_get_scheme(uri.get());
    const char* host = g_uri_get_host(uri.get());
    bool web = scheme && (g_ascii_strcasecmp(scheme, "http") == 0 || g_ascii_strcasecmp(scheme, "https") == 0);
    return web && host && *host;
}

bool Browser::open(const std::string& url) {
    if (!isWebUrl(url)) {
        if (log_) log_->line(printable("refused to open a link that is not a well-formed web URL: " + url));
        return false;
    }
    openChecked(url);
    return true;
}

}  // namespace engine
