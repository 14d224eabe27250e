#pragma once

namespace desktop {

// What the leak checker of a sanitized build needs to report only the book's
// own leaks; this file also gives it the default suppressions of every
// program with a window: the libraries that keep allocations for the life of
// the process (the session bus, fontconfig, Mesa's GL driver).

// In sanitized builds, keeps every library loaded so far (SDL's video, audio
// and GL drivers among them) until the process ends, so that what they keep
// for good is still theirs when the leak checker looks, and not a leak from
// an unnamed place; SDL would otherwise unload them first. Does nothing in
// other builds.
void keepLibrariesLoaded();

}  // namespace desktop
