#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A fault in authored content: the file, the place in it (a JSON pointer such
// as "/symbols/3/layers/0/keys/2/frame", or a line and column for malformed
// JSON; empty for the file as a whole) and what is wrong.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string file, std::string place, std::string message)
        : std::runtime_error(file + ": " + (place.empty() ? "" : place + ": ") + message),
          file_(std::move(file)),
          place_(std::move(place)),
          message_(std::move(message)) {}

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    std::string place_;
    std::string message_;
};

}  // namespace engine
