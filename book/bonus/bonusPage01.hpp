#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/core/Color.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/display/Shape.hpp"
#include "engine/events/TouchEvent.hpp"
#include "engine/raster/BitmapData.hpp"

namespace book {

// The colouring board: six drawings, a palette read pixel by pixel, a thick
// pencil and a button that clears the lines.
class bonusPage01 : public engine::Clip {
public:
    bonusPage01();
    void onCreated() override;

    double pencilSize = 15;
    int activeColor = 0xFF3300;
    std::shared_ptr<engine::BitmapData> colorsBmd;
    int pixelValue = 0;
    engine::Color ct;
    std::shared_ptr<engine::Shape> pencilDraw;
    std::string page1, page2, page3, page4, page5, page6;
    bool go01Actif = true, go02Actif = false, go03Actif = false, go04Actif = false, go05Actif = false,
         go06Actif = false;
    std::array<engine::DisplayObject*, 6> goArray{};
    int i = 0;

private:
    void show();
    void convertToBMD();
    void chooseColor(engine::TouchEvent& event);
    void startPencilTool(engine::TouchEvent& event);
    void drawPencilTool(engine::TouchEvent& event);
    void stopPencilTool(engine::TouchEvent& event);
    void resetAll();
    void onTapReset(engine::TouchEvent& event);
    void onTapGoBtn(engine::TouchEvent& event);
    void TextPage01();
    void TextPage02();
    void TextPage03();
    void TextPage04();
    void TextPage05();
    void TextPage06();

    // The chosen drawing's button and the chosen paint show it.
    void markDrawing(int drawing);
    void markPaint(engine::Point stagePoint);

    // The drawing buttons' flags and text moves, by drawing number - 1.
    std::array<bool*, 6> flags();
    void runTextPage(int drawing);
    void moveParentText(const std::string& label);
};

}  // namespace book
