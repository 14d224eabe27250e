#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace play {

// Writes one JSON object a line: every effect of a run, with its time on the
// virtual clock ("t", milliseconds) and its kind ("type").
class TraceWriter {
public:
    // Throws std::runtime_error when the file cannot be written.
    explicit TraceWriter(const std::filesystem::path& file);

    void write(double ms, const std::string& type, nlohmann::json fields = nlohmann::json::object());

private:
    std::ofstream out_;
};

}  // namespace play
