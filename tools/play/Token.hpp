#pragma once

#include <string>
#include <vector>

namespace play {

// One token of a scenario line.
struct Token {
    enum class Kind { Word, String, Open, Close, Comma };
    Kind kind = Kind::Word;
    std::string text;
    int column = 1;
};

// Splits one line into tokens: words, "quoted strings" (with \" and \\),
// and inside [ ] lists, commas. A '#' that begins the line, or stands alone
// before a space, starts a comment; "#FFCC00" is a word.
// Throws ScenarioError (without a place) on an unterminated string or list.
std::vector<Token> tokenize(const std::string& line);

}  // namespace play
