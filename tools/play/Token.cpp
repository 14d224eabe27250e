/*
 * Cuts a scenario line into tokens in one left-to-right pass, where each branch consumes its own
 * characters and the bracket depth decides whether a comma separates items or belongs to a word.
 */
#include "tools/play/Token.hpp"

#include <cctype>

#include "tools/play/ScenarioError.hpp"

namespace play {

std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> out;
    int depth = 0;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        int column = static_cast<int>(i) + 1;
        if (std::isspace(static_cast<unsigned char>(c))) {
            // Tested only where a token would begin, so the '#' in `a# b` stays in the word; as
            // the first token, even `#FFCC00` starts a comment.
            ++i;
        } else if (c == '#' && (out.empty() || i + 1 == line.size() || std::isspace(static_cast<unsigned char>(line[i + 1])))) {
            break;
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                // A backslash keeps the next character as it is, so `\n` gives a plain n.
                if (d == '\\' && i < line.size()) d = line[i++];
                text += d;
            }
            if (!closed) throw StepError("unterminated string starting at column " + std::to_string(column));
            out.push_back({Token::Kind::String, text, column});
        } else if (c == '[') {
            ++depth;
            out.push_back({Token::Kind::Open, "[", column});
            ++i;
        } else if (c == ']') {
            if (--depth < 0) throw StepError("']' without '[' at column " + std::to_string(column));
            out.push_back({Token::Kind::Close, "]", column});
            ++i;
        } else if (c == ',' && depth > 0) {
            out.push_back({Token::Kind::Comma, ",", column});
            ++i;
        } else {
            std::string word;
            while (i < line.size()) {
                char d = line[i];
                // The stopping character is left for the outer loop: `a"b"` gives a word, then a
                // string. Outside brackets `1,2` is one word; `[1,2]` gives five tokens.
                if (std::isspace(static_cast<unsigned char>(d)) || d == '"' || d == '[' || d == ']' ||
                    (d == ',' && depth > 0))
                    break;
                word += d;
                ++i;
            }
            out.push_back({Token::Kind::Word, word, column});
        }
    }
    if (depth > 0) throw StepError("'[' without ']'");
    return out;
}

}  // namespace play
