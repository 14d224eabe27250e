/*
 * Reduces a URL to its path without query or fragment; a bare host gives "/", and text without a
 * scheme starts at its beginning.
 */
#include "tools/play/NetworkRecord.hpp"

namespace play {

std::string NetworkRecord::pathOf(const std::string& url) {
    auto scheme = url.find("://");
    size_t start = scheme == std::string::npos ? 0 : url.find('/', scheme + 3);
    if (start == std::string::npos) return "/";
    auto end = url.find_first_of("?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

}  // namespace play
