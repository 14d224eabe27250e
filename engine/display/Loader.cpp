/*
 * Clears the loader, asks for a picture and shows it as a child when it arrives, then reports the
 * outcome as an event.
 */
#include "engine/display/Loader.hpp"

#include "engine/display/Bitmap.hpp"
#include "engine/services/Network.hpp"

namespace engine {

void Loader::load(ImageLoader& images, const std::string& url, std::int64_t maxPixels) {
    url_ = url;
    const unsigned serial = ++serial_;
    removeAllChildren();
    // A weak reference lets the loader die while a request is pending; the reply then does
    // nothing.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    images.load(url, maxPixels, [self, serial](std::shared_ptr<BitmapData> picture) {
        auto loader = std::static_pointer_cast<Loader>(self.lock());
        // After two loads serial_ is 2, so a reply carrying 1 is dropped without an event.
        if (!loader || loader->serial_ != serial) return;
        if (!picture) {
            Event failed(events::LoadFailed);
            loader->dispatch(failed);
            return;
        }
        loader->addChild(std::make_shared<Bitmap>(std::move(picture)));
        Event done(events::Complete);
        loader->dispatch(done);
    });
}

}  // namespace engine
