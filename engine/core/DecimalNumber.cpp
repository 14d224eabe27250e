#include "engine/core/DecimalNumber.hpp"

#include <charconv>
#include <system_error>

#if !defined(__cpp_lib_to_chars)
#include <locale>
#include <sstream>
#include <string>
#endif

namespace engine {

std::optional<double> parseDecimal(std::string_view text) {
    if (text.empty() || text.front() == '+' || text.front() == ' ') return std::nullopt;
    double value = 0;
#if defined(__cpp_lib_to_chars)
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
#else
    // Standard libraries without from_chars on a double (libc++ before 17):
    // a stream in the classic locale reads the same form.
    std::istringstream in{std::string(text)};
    in.imbue(std::locale::classic());
    in >> std::noskipws >> value;
    if (in.fail() || in.peek() != std::char_traits<char>::eof()) return std::nullopt;
#endif
    return value;
}

}  // namespace engine
