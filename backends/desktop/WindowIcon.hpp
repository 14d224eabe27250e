#pragma once

#include <SDL.h>

namespace engine {
class BitmapData;
}

namespace desktop {

// Gives the window its icon, whichever way the program was started (an
// installed copy also has one from its desktop entry; a build run in place
// has only this).
void setWindowIcon(SDL_Window* window, const engine::BitmapData& icon);

}  // namespace desktop
