#pragma once

#include <filesystem>

namespace play {

// The whole command line of lumobook-play: scenarios, tour and monkey.
// Returns the exit status: 0 passed, 1 a check or run failed, 2 a mistake.
int commandLine(int argc, char** argv, const std::filesystem::path& defaultAssets);

}  // namespace play
