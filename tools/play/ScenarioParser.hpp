#pragma once

#include <string>
#include <vector>

#include "tools/play/Step.hpp"

namespace play {

// Reads a scenario: one command a line, '#' comments. Throws ScenarioError
// with the file and line of the first mistake.
// `running`: the steps play on in a book already started (a walkthrough),
// so they hold no set-up and no start.
std::vector<Step> parseScenario(const std::string& text, const std::string& file, bool running = false);
std::vector<Step> loadScenario(const std::string& path, bool running = false);

// "intro" is the bank's file "soundAS/intro.mp3"; anything with a '/' or a
// '.' is a path as it is.
std::string soundFile(const std::string& name);

// "500ms", "2s", "1.5s" or "500" (milliseconds); throws StepError.
double parseDuration(const std::string& word);

}  // namespace play
