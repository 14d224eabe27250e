// Between frames, the rasters of what the stage may show next are drawn at
// the size they will show at: what a clip shows on its next frames and, when
// it stands still, at its next label, and what the stage holds hidden.
// A frame the clip is expected to go to is drawn before all of them.
// Further frames are left for later.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "backends/headless/HeadlessBackend.hpp"
#include "engine/content/ContentLoader.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/raster/VectorArt.hpp"
#include "engine/timeline/Library.hpp"
#include "engine/timeline/SymbolContext.hpp"

using namespace engine;

namespace {

// A face that is sad on frame 1, glad on frame 2 (drawn larger), surprised
// on frame 6 and asleep on frame 7, with a hidden tear; frame 7 is labelled.
constexpr const char* kContent = R"({"symbols": [
  {"id": "sad", "art": [{"d": "M0 0 L40 0 L40 40 L0 40 Z", "fill": "#3050F0"}]},
  {"id": "glad", "art": [{"d": "M0 0 L30 0 L30 30 Z", "fill": "#F0A030"}]},
  {"id": "surprised", "art": [{"d": "M0 0 L20 0 L20 50 Z", "fill": "#30F050"}]},
  {"id": "asleep", "art": [{"d": "M0 0 L50 0 L50 10 Z", "fill": "#505050"}]},
  {"id": "tear", "art": [{"d": "M0 0 L8 0 L8 12 Z", "fill": "#80C0FF"}]},
  {"id": "gladPose", "frames": 1, "layers": [{"keys": [{"frame": 1, "symbol": "glad", "scale": 1.5}]}]},
  {"id": "face", "frames": 8, "stops": [1, 2, 6, 7], "labels": {"night": 7},
   "layers": [
     {"name": "pose", "keys": [
       {"frame": 1, "symbol": "sad", "name": "sad"},
       {"frame": 2, "symbol": "gladPose", "name": "glad"},
       {"frame": 6, "symbol": "surprised", "name": "surprised"},
       {"frame": 7, "symbol": "asleep", "name": "asleep"}]},
     {"name": "tear", "keys": [{"frame": 1, "symbol": "tear", "name": "tear", "x": 10, "visible": false}]}]}
]})";

struct Scene {
    headless::HeadlessBackend backend{headless::HeadlessOptions{}};
    ClassRegistry registry;
    std::shared_ptr<const Library> library = loadLibraryText(kContent);
    std::shared_ptr<SymbolContext> context = std::make_shared<SymbolContext>(library, registry, &backend.runtime());
    std::shared_ptr<Clip> face = std::dynamic_pointer_cast<Clip>(context->instantiate("face"));
    Matrix toStage;
    Renderer renderer;

    Scene() {
        face->setPosition({100, 100});
        face->setScale(2);
        face->gotoAndStop(1);
        backend.stage().addChild(face);
        backend.runtime().drainCues();
        const Stage& stage = backend.stage();
        toStage = Renderer::stageToTarget(stage, int(stage.stageWidth()), int(stage.stageHeight())) *
                  face->localMatrix();
    }
    bool prepareAhead(double budgetMs = 1000) {
        const Stage& stage = backend.stage();
        return renderer.prepareAhead(stage, int(stage.stageWidth()), int(stage.stageHeight()), budgetMs);
    }
    // True when the art has no raster yet for this matrix.
    bool drawnNow(const char* art, const Matrix& device) { return !library->find(art)->art->holdsRaster(device); }
};

}  // namespace

TEST(PrepareAhead, TheNextFramesAndWhatIsHiddenAreDrawnAtTheSizeTheyShowAt) {
    Scene s;
    EXPECT_TRUE(s.prepareAhead());
    EXPECT_FALSE(s.drawnNow("glad", s.toStage * Matrix::scaling(1.5, 1.5))) << "frame 2, inside its pose";
    EXPECT_FALSE(s.drawnNow("tear", s.toStage * Matrix::translation(10, 0))) << "hidden";
    EXPECT_FALSE(s.drawnNow("asleep", s.toStage)) << "the next label of a clip standing still";
    EXPECT_TRUE(s.drawnNow("surprised", s.toStage)) << "frame 6 is further than the next frames";
}

TEST(PrepareAhead, APlayingClipIsNotDrawnAheadToItsNextLabel) {
    Scene s;
    s.face->play();
    EXPECT_TRUE(s.prepareAhead());
    EXPECT_TRUE(s.drawnNow("asleep", s.toStage));
}

TEST(PrepareAhead, WithNoTimeLeftItStopsAndSaysSo) {
    Scene s;
    EXPECT_FALSE(s.prepareAhead(0));
    EXPECT_TRUE(s.prepareAhead());
    EXPECT_TRUE(s.prepareAhead()) << "nothing is drawn twice";
}

TEST(PrepareAhead, AFrameTheClipIsExpectedToShowIsDrawnInsteadOfItsNextLabel) {
    Scene s;
    s.face->expectFrames({6, 99});
    EXPECT_EQ(s.face->expectedFrames(), std::vector<int>{6}) << "a frame it does not have is left out";
    EXPECT_TRUE(s.prepareAhead());
    EXPECT_FALSE(s.drawnNow("surprised", s.toStage));
    EXPECT_TRUE(s.drawnNow("asleep", s.toStage)) << "the guess at its next label gives way";
    EXPECT_FALSE(s.drawnNow("glad", s.toStage * Matrix::scaling(1.5, 1.5))) << "its next frame is still drawn";
    s.face->gotoAndStop(2);
    EXPECT_TRUE(s.face->expectedFrames().empty()) << "forgotten once it moves";
}
