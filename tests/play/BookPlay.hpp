#pragma once

// The whole book played headless from the source tree, as the tests here
// start it: a session on the book's own assets, and steps played on it
// with whatever they picture written to the temporary folder.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tools/play/Runner.hpp"
#include "tools/play/ScenarioParser.hpp"
#include "tools/play/Session.hpp"

namespace booktest {

inline play::SessionSetup bookSetup(const std::string& language = "en") {
    play::SessionSetup setup;
    setup.assets = std::filesystem::path(LUMO_SOURCE_DIR) / "assets";
    setup.scene = "book";
    setup.language = language;
    return setup;
}

inline play::RunResult play(play::Session& s, const std::vector<play::Step>& steps) {
    play::RunOptions options;
    options.outDir = std::filesystem::temp_directory_path();
    std::ostringstream sink;
    return play::playOn(s, steps, options, sink);
}

// Steps written out in the scenario language; `name` is what errors call them.
inline play::RunResult play(play::Session& s, const std::string& steps, const std::string& name = "steps.scn") {
    return play(s, play::parseScenario(steps, name, true));
}

}  // namespace booktest
