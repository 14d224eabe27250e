/*
 * Writes each effect as one flushed JSON line to a file emptied when opened.
 */
#include "tools/play/TraceWriter.hpp"

#include <cmath>
#include <stdexcept>

namespace play {

namespace {
const std::filesystem::path& withFolder(const std::filesystem::path& file) {
    std::error_code ec;
    // A folder that cannot be made is reported by the constructor, whose stream then fails to
    // open.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    return file;
}
}  // namespace

TraceWriter::TraceWriter(const std::filesystem::path& file) : out_(withFolder(file), std::ios::trunc) {
    if (!out_) throw std::runtime_error("cannot write the trace file " + file.string());
}

void TraceWriter::write(double ms, const std::string& type, nlohmann::json fields) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    // Keeps three decimals: 1.23456 becomes 1.235.
    line["t"] = std::round(ms * 1000) / 1000;
    line["type"] = type;
    for (auto& [key, value] : fields.items()) line[key] = value;
    // Invalid UTF-8 is written as U+FFFD; the default handler would throw.
    out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out_.flush();
}

}  // namespace play
