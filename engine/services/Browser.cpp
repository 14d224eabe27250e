#include <algorithm>
#include <cctype>

#include "engine/runtime/Runtime.hpp"
#include "engine/services/Network.hpp"

namespace engine {

bool isWebUrl(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    bool web = head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
    return web && clean && url.size() > head.find("//") + 2;
}

bool Browser::open(const std::string& url) {
    if (!isWebUrl(url)) {
        if (auto* rt = Runtime::current()) rt->log("refused to open non-web URL: " + url);
        return false;
    }
    openChecked(url);
    return true;
}

}  // namespace engine
