/*
 * Wires the bonus screen's buttons: a tap on the home icon goes to the main menu, and a click on
 * the camera draws the stage into a new picture, hands it to the photo library and shows it at
 * half size with the veil turned on. A click on the veil takes the preview down again. The
 * snapshot and veil handlers share the preview through bitmap, which is empty until the first
 * snapshot.
 */
#include "book/bonus/bonusClip.hpp"

#include "book/services/soundLumoV06.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Runtime.hpp"

namespace book {

namespace events = engine::events;

namespace {
constexpr std::uint32_t opaqueWhite = 0xFFFFFFFF;
}  // namespace

void bonusClip::onCreated() {
    setCue(1, [this] { show(); });
}

void bonusClip::show() {
    stop();
    if (auto* home = childByName("iconeHome"))
        home->addListener(events::TouchTap, this, &bonusClip::onTouchTapiconeHome);
    if (auto* veil = childByName("rectangleMC")) veil->setVisible(false);
    if (auto* camera = childByName("camera"))
        camera->addListener(events::Click, this, &bonusClip::onSavePictureButtonClicked);
}

void bonusClip::onTouchTapiconeHome(engine::TouchEvent&) {
    soundLumoV06::playonglets();
    if (auto* root = dynamic_cast<engine::Clip*>(parent())) root->gotoAndStop("mainMenu");
    soundLumoV06::stop(soundLumoV06::stopdebutBonus);
}

void bonusClip::onSavePictureButtonClicked(engine::TouchEvent&) {
    auto* flash = child<engine::Clip>("photoshot");
    if (flash) flash->gotoAndPlay(2);
    auto& photos = *player()->platform().photos;
    // Without a photo library to add to, only the flash and the sound happen; bitmap and
    // bitmapData keep what they held.
    if (!photos.canAdd()) {
        player()->log("not supported");
        soundLumoV06::playboutonPhoto();
        return;
    }
    auto& stage = player()->stage();
    // A picture of its own for every snapshot, drawn into once: the library
    // keeps it until saved, and the preview shows the same pixels.
    bitmapData = std::make_shared<engine::BitmapData>(stage.stageWidth(), stage.stageHeight(), opaqueWhite);
    engine::Renderer::draw(*bitmapData, stage, engine::Matrix{});
    if (bitmap && bitmap->parent()) bitmap->parent()->removeChild(bitmap.get());
    bitmap = std::make_shared<engine::Bitmap>(bitmapData);
    // The preview lets clicks through to the veil below it.
    bitmap->setTouchEnabled(false);
    if (auto* veil = childByName("rectangleMC")) veil->setVisible(true);
    bitmap->setScale(0.5);
    // A quarter of the stage is left free on each side, which centres the half-size picture: on a
    // 1280 by 800 stage it sits at 320, 200 and measures 640 by 400.
    bitmap->setPosition({stage.stageWidth() / 4.0, stage.stageHeight() / 4.0});
    stage.addChild(bitmap);
    photos.addShared(bitmapData);
    soundLumoV06::playboutonPhoto();
    // Needed only while a preview is up; onRectangleMCClick() takes the listener off again.
    if (auto* veil = childByName("rectangleMC")) veil->addListener(events::Click, this, &bonusClip::onRectangleMCClick);
    player()->log("picture has been taken");
}

void bonusClip::onRectangleMCClick(engine::TouchEvent&) {
    soundLumoV06::playonglets();
    auto* veil = childByName("rectangleMC");
    if (veil) veil->setVisible(false);
    if (bitmap && bitmap->parent()) bitmap->parent()->removeChild(bitmap.get());
    if (veil) veil->removeListener(events::Click, this, &bonusClip::onRectangleMCClick);
}

}  // namespace book
