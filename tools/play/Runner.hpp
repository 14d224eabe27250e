#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/play/Step.hpp"

namespace play {

class FrameCosts;
class Session;
class TraceWriter;

struct RunOptions {
    std::filesystem::path assets;
    std::filesystem::path outDir = ".";  // screenshots, tours and photo folders go here
    std::string defaultScene;            // for scenarios without `scene`
    TraceWriter* trace = nullptr;
    bool echoLog = false;
    // Set: the frame costs of every screenshot's screen and of every wait
    // while a finger is down are measured into it.
    FrameCosts* frameCosts = nullptr;
};

struct RunResult {
    enum class Outcome { Passed, Failed, Mistake };
    Outcome outcome = Outcome::Passed;
    // "file:line: ..." for a failed check or a mistake in the scenario.
    std::string message;
    double bookMs = 0;  // virtual time played
};

// Plays a parsed scenario to its end or its first failure. Output of `print`
// goes to `out`.
RunResult runScenario(const std::vector<Step>& steps, const RunOptions& options, std::ostream& out);
// Plays steps (no set-up, no start) on in a session already started.
RunResult playOn(Session& session, const std::vector<Step>& steps, const RunOptions& options, std::ostream& out);
// Reads and plays a file; a mistake in it is a result, never an exception.
RunResult runScenarioFile(const std::filesystem::path& file, const RunOptions& options, std::ostream& out);

}  // namespace play
