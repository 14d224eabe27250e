#pragma once

#include "engine/timeline/Clip.hpp"

namespace book::story2 {

// The rabbit rowing: each stroke splashes and comes back to rest on frame 1;
// the last stroke splashes once more and runs on to the rabbit's final pose.
class ACTlapinHist02Page01 : public engine::Clip {
public:
    void onCreated() override;
};

}  // namespace book::story2
