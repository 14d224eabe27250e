#pragma once

#include <memory>

#include "engine/display/Bitmap.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/raster/BitmapData.hpp"

namespace book {

// The bonus screen around the colouring board: the way home, and the camera
// that puts a snapshot of the whole screen in the photo library.
class bonusClip : public engine::Clip {
public:
    void onCreated() override;

    std::shared_ptr<engine::BitmapData> bitmapData;
    std::shared_ptr<engine::Bitmap> bitmap;

private:
    void show();
    void onTouchTapiconeHome(engine::TouchEvent& event);
    void onSavePictureButtonClicked(engine::TouchEvent& event);
    void onRectangleMCClick(engine::TouchEvent& event);
};

}  // namespace book
