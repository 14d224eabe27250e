#pragma once

#include <string>
#include <vector>

namespace play {

// A value written in a scenario or read from the running book.
struct Value {
    enum class Kind { None, Bool, Number, Text, List };

    Kind kind = Kind::None;
    bool boolean = false;
    double number = 0;
    std::string text;                // Text; for the others, the value as written
    std::vector<std::string> items;  // List, "a x2" already expanded to "a, a"

    static Value of(bool b);
    static Value of(double n);
    static Value of(std::string s);
    static Value list(std::vector<std::string> items);

    // As it reads in a message: strings quoted, lists in brackets.
    std::string show() const;
};

// A literal as written: true/false, a number, or else a word.
Value literal(const std::string& word);

}  // namespace play
