#pragma once

#include <cstdint>
#include <string>

#include "engine/display/Container.hpp"

namespace engine {

class ImageLoader;

// Shows a picture fetched from a URL at its own size, its top-left corner at
// the origin, once it has arrived; until then, or when it cannot be had, it
// shows nothing and so catches no touches. It sends "complete" when the
// picture is shown and "loadFailed" when there is none.
class Loader : public Container {
public:
    // A picture of more than `maxPixels` pixels is refused like one that
    // cannot be had: the budget of the place it is shown in.
    void load(ImageLoader& images, const std::string& url, std::int64_t maxPixels);
    const std::string& url() const { return url_; }

private:
    std::string url_;
    unsigned serial_ = 0;  // only the latest request may fill the loader
};

}  // namespace engine
