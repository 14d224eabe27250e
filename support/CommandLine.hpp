#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string>

namespace cli {

// The command line of one of the book's programs, read the same way by all:
// --help and --version, errors worded alike and sent to stderr.
class CommandLine : public CLI::App {
public:
    CommandLine(const std::string& program, const std::string& description);

    // Reads the arguments. Empty to go on; else the status to exit with:
    // 0 after --help or --version, 2 after a mistake.
    std::optional<int> read(int argc, char** argv);
    // A mistake found after reading, told as read() tells its own; returns 2.
    int mistake(const std::string& why) const;
};

}  // namespace cli
