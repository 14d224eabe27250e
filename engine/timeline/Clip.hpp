#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Container.hpp"

namespace engine {

class Player;
class SymbolContext;
struct SymbolDef;

// A container with a timeline of frames numbered from 1.
//
// Entering a frame updates the authored children: those whose span the frame
// leaves are discarded, those whose span it enters are made fresh, and the
// others follow the authored motion unless code has moved them. Then the
// frame's stop mark applies and its cue is queued; cues run one at a time,
// after whatever handler or frame step caused the move has finished building.
//
//     class Door : public Clip {
//     public:
//         void onCreated() override {
//             stop();
//             setCue(frameOfLabel("open"), [this] { player()->log("the door opens"); });
//             addListener(events::TouchTap, this, &Door::onTap);
//         }
//     private:
//         void onTap(TouchEvent&) { gotoAndPlay("open"); }
//     };
//     registry.add<Door>("Door");  // the symbol of class "Door" is made as one
class Clip : public Container {
public:
    Clip();
    ~Clip() override;

    int currentFrame() const { return frame_; }
    int totalFrames() const;
    // The label of the current frame or of the nearest labelled frame before it.
    std::string currentLabel() const;
    // The label of the current frame itself, or "".
    std::string currentFrameLabel() const;
    // 0 when the clip has no such label.
    int frameOfLabel(std::string_view label) const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    void gotoAndStop(int frame);
    void gotoAndStop(std::string_view label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(std::string_view label);
    // One frame forward, staying on the last; one back, staying on the first.
    void nextFrame();
    void prevFrame();

    // Code run each time the frame is entered.
    void setCue(int frame, std::function<void()> cue);

    // The frames the clip is expected to go to next, the likeliest first
    // (the menu, from a story's last page): drawing ahead draws what they
    // show before anything it guesses. Forgotten when the clip enters a
    // frame; frames it does not have are left out.
    void expectFrames(std::vector<int> frames);
    void expectLabel(std::string_view label);
    const std::vector<int>& expectedFrames() const { return expected_; }

    const SymbolDef* symbol() const { return def_; }
    std::string symbolId() const;
    // The class the clip was made as: its symbol's class, else its symbol's
    // id; "" for a clip without symbol.
    std::string className() const;
    const SymbolContext* context() const { return context_.get(); }
    // What plays this clip; nullptr for a clip made outside a player.
    Player* player() const;

    // Runs once, after the authored content of frame 1 is built and the
    // instance has its authored name and transform, before it is placed in
    // its parent.
    virtual void onCreated() {}

    // Set up from a symbol. Used by SymbolContext::instantiate.
    void bindSymbol(std::shared_ptr<const SymbolContext> context, const SymbolDef* def);
    // Advances a playing clip by one displayed frame. Used by the runtime.
    void advance();
    void runCue(int frame);
    long bornOnFrame() const { return bornOnFrame_; }

protected:
    void childRemoved(DisplayObject* child) override;

private:
    struct Slot {
        const void* span = nullptr;
        std::shared_ptr<DisplayObject> child;
    };

    void enterFrame(int frame);
    void updateLayer(size_t layer, int frame);
    int insertionIndexForLayer(size_t layer) const;
    int resolveLabel(std::string_view label) const;

    std::shared_ptr<const SymbolContext> context_;
    const SymbolDef* def_ = nullptr;
    int frame_ = 1;
    bool playing_ = true;
    long bornOnFrame_ = 0;
    std::vector<Slot> slots_;
    std::map<int, std::function<void()>> cues_;
    std::vector<int> expected_;
};

}  // namespace engine
