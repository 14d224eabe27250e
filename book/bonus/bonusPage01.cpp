/*
 * Paints pencil strokes over one of six drawings. The set-up in show() wires the palette, the
 * board and the buttons and takes a picture of the palette, from which chooseColor() reads the
 * paint under the pointer into activeColor for the next stroke. A press on the board starts a line
 * that follows the pointer until release, and the strokes gather in the one pencilDraw shape.
 * Choosing another drawing clears that shape, moves the board to the drawing's frame and sends the
 * parent's text to the matching label.
 */
#include "book/bonus/bonusPage01.hpp"

#include <algorithm>
#include <cmath>

#include "book/services/Languages.hpp"
#include "book/services/soundLumoV06.hpp"
#include "engine/render/Renderer.hpp"

namespace book {

namespace events = engine::events;
using engine::TouchEvent;

namespace {
constexpr std::uint32_t opaqueWhite = 0xFFFFFFFF;
constexpr int drawings = 6;
}  // namespace

bonusPage01::bonusPage01() {
    fields().expose("pencilSize", &pencilSize);
    fields().expose("activeColor", &activeColor);
    fields().expose("pixelValue", &pixelValue);
    // The names run from go01Actif to go06Actif, while flags() counts from 0, hence the n + 1.
    for (int n = 0; n < drawings; ++n) fields().expose("go0" + std::to_string(n + 1) + "Actif", flags()[n]);
}

// These point at the object's own members, so writing through them changes the flags themselves.
std::array<bool*, 6> bonusPage01::flags() {
    return {&go01Actif, &go02Actif, &go03Actif, &go04Actif, &go05Actif, &go06Actif};
}

void bonusPage01::onCreated() {
    setCue(1, [this] { show(); });
}

void bonusPage01::show() {
    stop();
    pencilSize = 15;
    activeColor = 0xFF3300;
    ct = engine::Color{static_cast<std::uint32_t>(activeColor)};
    pencilDraw = std::make_shared<engine::Shape>();
    // The paint goes under the drawing's lines: they stay dark whatever colour covers them.
    pencilDraw->setBlend(engine::DisplayObject::Blend::Multiply);
    if (auto* mark = childByName("colorMark")) {
        mark->setTouchEnabled(false);
        mark->setVisible(false);
    }
    if (auto* palette = childByName("colors")) palette->addListener(events::PointerUp, this, &bonusPage01::chooseColor);
    if (auto* board = child<engine::Container>("board")) {
        // The paper, the drawing and the paint over them change only where the pencil goes.
        board->setKeptAsPicture(true);
        board->addListener(events::PointerDown, this, &bonusPage01::startPencilTool);
    }
    // The picture has to exist before the first release on the palette, because chooseColor()
    // reads colorsBmd without testing it.
    convertToBMD();
    page1 = "jeuPage01";
    page2 = "jeuPage02";
    page3 = "jeuPage03";
    page4 = "jeuPage04";
    page5 = "jeuPage05";
    page6 = "jeuPage06";
    // The first drawing starts as the active one, so a tap on its button leaves the paint alone
    // and only moves the text.
    for (int n = 0; n < drawings; ++n) *flags()[n] = n == 0;
    // The member i is the counter here and is left at 6 afterwards.
    for (i = 0; i < drawings; ++i) {
        goArray[i] = childByName("go0" + std::to_string(i + 1));
        if (goArray[i]) goArray[i]->addListener(events::TouchTap, this, &bonusPage01::onTapGoBtn);
    }
    markDrawing(0);
    if (auto* reset = childByName("resetPage")) reset->addListener(events::TouchTap, this, &bonusPage01::onTapReset);
}

// The size comes from the palette's bounds in this clip, rounded up and at least 1 by 1, so a
// missing palette still gives a picture that can be read. The identity matrix matters because
// chooseColor() uses palette coordinates directly as pixel positions.
void bonusPage01::convertToBMD() {
    auto* palette = childByName("colors");
    const engine::Rect box = palette ? palette->bounds(this) : engine::Rect{};
    const int width = std::max(1, static_cast<int>(std::ceil(box.width)));
    const int height = std::max(1, static_cast<int>(std::ceil(box.height)));
    // Opaque white goes in first, so places that no paint covers read as white.
    colorsBmd = std::make_shared<engine::BitmapData>(width, height, opaqueWhite);
    if (palette) engine::Renderer::draw(*colorsBmd, *palette, engine::Matrix{});
}

void bonusPage01::chooseColor(TouchEvent& event) {
    soundLumoV06::playpeindre();
    auto* palette = childByName("colors");
    if (!palette) return;
    const engine::Point local = palette->globalToLocal(event.stagePoint());
    // Rounding down, unlike a plain cast, keeps a point just left of or above the palette off the
    // first pixel: -0.4 becomes -1, not 0.
    pixelValue = static_cast<int>(colorsBmd->pixel(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y))));
    activeColor = pixelValue;
    ct = engine::Color{static_cast<std::uint32_t>(activeColor)};
    if (auto* pencil = child<engine::Container>("crayon"))
        if (auto* tip = pencil->childByName("crayonTipColor")) tip->setTint(ct);
    markPaint(event.stagePoint());
}

// Centres the mark on the first palette child whose name starts with "paint" and whose box holds
// the point. The point and the boxes are both in this clip's coordinates. Where boxes overlap,
// child order decides.
void bonusPage01::markPaint(engine::Point stagePoint) {
    auto* palette = child<engine::Container>("colors");
    auto* mark = childByName("colorMark");
    if (!palette || !mark) return;
    const engine::Point at = globalToLocal(stagePoint);
    for (const auto& paint : palette->children()) {
        if (!paint->name().starts_with("paint")) continue;
        const engine::Rect box = paint->bounds(this);
        if (!box.contains(at)) continue;
        mark->setPosition({box.x + box.width / 2, box.y + box.height / 2});
        mark->setVisible(true);
        return;
    }
    // between the blobs: white, which only the pencil's tip shows
    mark->setVisible(false);
}

void bonusPage01::markDrawing(int drawing) {
    // Frame 2 is the chosen look and frame 1 the plain one; a button that is missing or is not a
    // Clip is passed over.
    for (int n = 0; n < drawings; ++n)
        if (auto* button = dynamic_cast<engine::Clip*>(goArray[n])) button->gotoAndStop(n == drawing ? 2 : 1);
}

void bonusPage01::startPencilTool(TouchEvent& event) {
    auto* board = child<engine::Container>("board");
    if (!board) return;
    board->addChild(pencilDraw);
    auto& pen = pencilDraw->graphics();
    // Set again for every stroke, so a colour chosen since the last one takes effect here.
    pen.lineStyle(pencilSize, engine::Color{static_cast<std::uint32_t>(activeColor)});
    const engine::Point at = globalToLocal(event.stagePoint());
    pen.moveTo(at.x, at.y);
    // The move listener exists only during a stroke, so a pointer that passes over the board
    // without pressing draws nothing.
    board->addListener(events::PointerMove, this, &bonusPage01::drawPencilTool);
    board->addListener(events::PointerUp, this, &bonusPage01::stopPencilTool);
}

void bonusPage01::drawPencilTool(TouchEvent& event) {
    const engine::Point at = globalToLocal(event.stagePoint());
    pencilDraw->graphics().lineTo(at.x, at.y);
}

void bonusPage01::stopPencilTool(TouchEvent&) {
    if (auto* board = childByName("board")) {
        board->removeListener(events::PointerMove, this, &bonusPage01::drawPencilTool);
        board->removeListener(events::PointerUp, this, &bonusPage01::stopPencilTool);
    }
}

// There is a single shape for all six drawings, so clearing it drops the paint for good; going
// back to an earlier drawing finds it blank.
void bonusPage01::resetAll() {
    pencilDraw->graphics().clear();
    soundLumoV06::playresetBonus();
}

void bonusPage01::onTapReset(TouchEvent&) {
    resetAll();
    soundLumoV06::playonglets();
}

void bonusPage01::onTapGoBtn(TouchEvent& event) {
    int drawing = -1;
    for (int n = 0; n < drawings; ++n)
        if (goArray[n] && event.currentTarget() == goArray[n]) drawing = n;
    if (drawing < 0) return;
    auto state = flags();
    // Tapping the active drawing again must not wipe its paint, so the reset, the frame change and
    // the flags are left out for it.
    if (!*state[drawing]) {
        resetAll();
        soundLumoV06::playonglets();
        // Drawings count from 0 and frames from 1: the third button has index 2 and shows frame 3.
        if (auto* board = child<engine::Clip>("board")) board->gotoAndStop(drawing + 1);
        for (int n = 0; n < drawings; ++n) *state[n] = n == drawing;
        markDrawing(drawing);
    }
    runTextPage(drawing);
}

// Indexes the table without a check, so the drawing must be 0 to 5; onTapGoBtn() returns early
// when no button matched.
void bonusPage01::runTextPage(int drawing) {
    using TextStep = void (bonusPage01::*)();
    static constexpr std::array<TextStep, 6> steps = {&bonusPage01::TextPage01, &bonusPage01::TextPage02,
                                                      &bonusPage01::TextPage03, &bonusPage01::TextPage04,
                                                      &bonusPage01::TextPage05, &bonusPage01::TextPage06};
    (this->*steps[drawing])();
}

void bonusPage01::moveParentText(const std::string& label) {
    if (auto* screen = parent()) Languages::moveLayers(*screen, label);
}

// The labels page1 to page6 are filled in show(), so these moves need it to have run first.
void bonusPage01::TextPage01() { moveParentText(page1); }
void bonusPage01::TextPage02() { moveParentText(page2); }
void bonusPage01::TextPage03() { moveParentText(page3); }
void bonusPage01::TextPage04() { moveParentText(page4); }
void bonusPage01::TextPage05() { moveParentText(page5); }
void bonusPage01::TextPage06() { moveParentText(page6); }

}  // namespace book
