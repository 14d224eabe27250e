#pragma once

#include "engine/timeline/Clip.hpp"

namespace book::story5 {

// The drawbridge of page 3: raised on frame 1; played from frame 2 its chains
// rattle three times, it lands with a thud on frame 60 and rests on frame 68.
class ACTpontHist05Page03 : public engine::Clip {
public:
    void onCreated() override;

    static constexpr int chainFrames[] = {2, 21, 41};
    static constexpr int landingFrame = 60;
    static constexpr int downFrame = 68;
};

}  // namespace book::story5
