/*
 * Walks the text one UTF-8 character at a time, copying printable characters whole and writing the
 * bytes of the others as hex escapes.
 */
#include "engine/core/Printable.hpp"

#include "engine/core/Utf8.hpp"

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
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Char c = readUtf8(text, at);
        if (c.length == 0 || c.code == 0) {
            // Moves on by one byte only, so a valid character right after a bad byte is still
            // recognised.
            escapeByte(out, static_cast<unsigned char>(text[at++]));
            continue;
        }
        if (c.code < 0x20 || c.code == '\\' || (c.code >= 0x7F && c.code <= 0x9F)) {
            // Escapes each byte of the character, not its code point: U+0085 becomes \xC2\x85.
            for (std::size_t b = at; b < at + c.length; ++b) escapeByte(out, static_cast<unsigned char>(text[b]));
        } else {
            out.append(text.substr(at, c.length));
        }
        at += c.length;
    }
    return out;
}

}  // namespace engine
