#pragma once

namespace desktop {

// What the leak checker of a sanitized build needs to report only the book's
// own leaks; this file also gives it the default suppressions of every
// program with a window: the libraries that keep allocations for the life of
// the process (the session bus, fontconfig, Mesa's GL driver).

// In sanitized builds, keeps the GL driver's libraries (Mesa's *_dri.so and
// the GLX vendor library) loaded until the process ends, so that the leak
// checker can still name them at exit and its suppressions can leave out
// what they keep; SDL would otherwise unload them first. Does nothing in
// other builds.
void pinGlDriver();

}  // namespace desktop
