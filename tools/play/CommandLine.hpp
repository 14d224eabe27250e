#pragma once

#include <filesystem>

namespace play {

// The whole command line of lumobook-play: scenarios, tour and monkey.
// Returns the exit status: 0 passed, 1 a check or run failed, 2 a mistake.
// Pictures go to `defaultOut` unless --out says otherwise: a folder of the
// build, so that playing a scenario leaves the source tree as it was.
int commandLine(int argc, char** argv, const std::filesystem::path& defaultAssets,
                const std::filesystem::path& defaultOut);

}  // namespace play
