#pragma once

#include <set>
#include <string>
#include <vector>

namespace play {

// What the book asked of the network, shared by the watched HTTP client and
// image loader.
struct NetworkRecord {
    struct Request {
        double ms = 0;
        std::string kind;  // "http" or "image"
        std::string url;
    };
    std::vector<Request> requests;
    int inFlight = 0;
    // URL paths made to fail without a request.
    std::set<std::string> failing;

    static std::string pathOf(const std::string& url);
};

}  // namespace play
