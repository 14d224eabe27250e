#pragma once

#include <stdexcept>
#include <string>

namespace play {

// A mistake in a scenario, or a check that did not hold, at a file and line.
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(std::string file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), file_(std::move(file)),
          line_(line), message_(message) {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    int line_;
    std::string message_;
};

// What a step throws before its place is known; the runner adds file and line.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace play
