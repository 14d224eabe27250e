#pragma once

#include <memory>
#include <vector>

#include "engine/time/Tween.hpp"

namespace engine {

// The running tweens, stepped once per displayed frame in the order started.
class TweenList {
public:
    void add(std::shared_ptr<Tween> tween);
    void step();
    size_t size() const { return tweens_.size(); }

private:
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine
