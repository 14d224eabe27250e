#pragma once

#include <future>

namespace engine {

// How work that may run side by side is started: on threads of its own,
// or, in a browser page built without threads, in turn on the calling
// thread when its result is asked for.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr std::launch kSideBySide = std::launch::deferred;
#else
inline constexpr std::launch kSideBySide = std::launch::async;
#endif

}  // namespace engine
