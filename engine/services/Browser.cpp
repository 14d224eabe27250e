#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/core/HexDigit.hpp"
#include "engine/core/Printable.hpp"
#include "engine/services/Network.hpp"
#include "engine/services/Platform.hpp"

namespace engine {

namespace {

// The characters a URL may hold as they are; any other must come
// percent-encoded. The apostrophe, legal in a URL, is refused too: programs
// the URL is handed to may quote with it, and no store link needs one.
bool urlCharacter(unsigned char c) {
    if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return true;
    static constexpr std::string_view marks = "-._~:/?#[]@!$&()*+,;=%";
    return marks.find(static_cast<char>(c)) != std::string_view::npos;
}

bool sameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x | 0x20) == (y | 0x20);
           });
}

// Every '%' starts two hexadecimal digits.
bool wellEncoded(std::string_view url) {
    for (size_t i = url.find('%'); i != std::string_view::npos; i = url.find('%', i + 1))
        if (i + 2 >= url.size() || hexDigit(url[i + 1]) < 0 || hexDigit(url[i + 2]) < 0) return false;
    return true;
}

// A host (a name, or an address in brackets) with an optional port of at
// most five digits, after any user information.
bool hasHost(std::string_view authority) {
    if (size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
    std::string_view host = authority, port;
    if (!authority.empty() && authority.front() == '[') {
        const size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(0, close + 1);
        port = authority.substr(close + 1);
        if (!port.empty() && port.front() != ':') return false;
    } else if (size_t colon = authority.find(':'); colon != std::string_view::npos) {
        host = authority.substr(0, colon);
        port = authority.substr(colon);
    }
    if (!port.empty()) port.remove_prefix(1);
    if (port.size() > 5 || !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return host.size() > (host.front() == '[' ? 2u : 0u);
}

}  // namespace

bool isWebUrl(const std::string& url) {
    if (url.empty() || !std::all_of(url.begin(), url.end(), [](unsigned char c) { return urlCharacter(c); }))
        return false;
    const std::string_view text = url;
    const size_t colon = text.find(':');
    if (colon == std::string_view::npos || !(sameLetters(text.substr(0, colon), "http") ||
                                             sameLetters(text.substr(0, colon), "https")))
        return false;
    if (text.substr(colon + 1, 2) != "//" || !wellEncoded(text)) return false;
    const std::string_view rest = text.substr(colon + 3);
    return hasHost(rest.substr(0, rest.find_first_of("/?#")));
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
