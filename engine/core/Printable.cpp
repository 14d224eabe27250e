/*
 * Walks the text one UTF-8 character at a time, copying printable characters whole and escaping
 * the rest byte by byte.
 */
#include "engine/core/Printable.hpp"

#include <glib.h>

namespace engine {

namespace {
void escapeByte(std::string& out, unsigned char c) {
    static constexpr char hex[] = "0123456789ABCDEF";
    out += "\\x";
    out += hex[c >> 4];
    out += hex[c & 0xF];
}
}  // namespace

std::string printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const gunichar c = g_utf8_get_char_validated(p, end - p);
        // Malformed, cut-off and NUL input uses up a single byte, so decoding resumes at the very
        // next one: 0xFF before "a" gives \xFFa.
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2) || c == 0) {
            escapeByte(out, static_cast<unsigned char>(*p++));
            continue;
        }
        const char* next = g_utf8_next_char(p);
        if (c < 0x20 || c == '\\' || (c >= 0x7F && c <= 0x9F)) {
            // A C1 control takes two bytes in UTF-8, so U+0085 becomes \xC2\x85.
            for (const char* b = p; b < next; ++b) escapeByte(out, static_cast<unsigned char>(*b));
        } else {
            out.append(p, next);
        }
        p = next;
    }
    return out;
}

}  // namespace engine
