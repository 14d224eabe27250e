#pragma once

#include <cstddef>
#include <vector>

namespace play {

// Where the records stood at a `mark`: checks of sounds, lines, requests,
// links and photos look only at what came after it.
struct Mark {
    size_t plays = 0;
    size_t loads = 0;
    std::vector<bool> stopped;  // per play before the mark: stopped already
    int stopAll = 0;
    size_t logLines = 0;
    size_t requests = 0;
    size_t opened = 0;
    size_t photos = 0;
    double ms = 0;
};

}  // namespace play
