#pragma once

#include "book/behaviours/ClickableObjectsNoTween.hpp"

namespace book {

// The sweet that pops: a sound-only tap actor whose timeline plays `popopop`
// on frame 2 and stops on frame 80.
class ACTbonbon : public ClickableObjectsNoTween {
public:
    void onCreated() override;
};

}  // namespace book
