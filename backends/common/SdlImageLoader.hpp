#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "backends/common/CurlHttpClient.hpp"

namespace backends {

// Fetches pictures with the HTTP client and decodes PNG and JPEG on its
// worker thread, so the application thread only receives finished pictures.
class SdlImageLoader : public engine::ImageLoader {
public:
    explicit SdlImageLoader(std::shared_ptr<CurlHttpClient> http);

    void load(const std::string& url, std::int64_t maxPixels,
              std::function<void(std::shared_ptr<engine::BitmapData>)> done) override;

    // nullptr unless the bytes are a whole PNG or JPEG picture whose header
    // claims at most `maxPixels` pixels; a larger one is not decoded at all.
    static std::shared_ptr<engine::BitmapData> decode(const std::string& bytes, std::int64_t maxPixels);

private:
    std::shared_ptr<CurlHttpClient> http_;
};

}  // namespace backends
