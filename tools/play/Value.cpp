/*
 * Turns C++ data and scenario words into tagged values, and values back into message text. The
 * scalar factories fill text beside the typed field, so show() prints a bool or number without
 * formatting it again. literal() tries true and false, then a number, and falls back to text.
 */
#include "tools/play/Value.hpp"

#include <cstdio>
#include <optional>

#include "engine/core/DecimalNumber.hpp"

namespace play {

Value Value::of(bool b) {
    Value v;
    v.kind = Kind::Bool;
    v.boolean = b;
    v.text = b ? "true" : "false";
    return v;
}

Value Value::of(double n) {
    Value v;
    v.kind = Kind::Number;
    v.number = n;
    char buf[64];
    // Only text is rounded, to six significant digits: 1234567 reads 1.23457e+06 while number
    // keeps it whole.
    std::snprintf(buf, sizeof buf, "%.6g", n);
    v.text = buf;
    return v;
}

Value Value::of(std::string s) {
    Value v;
    v.kind = Kind::Text;
    v.text = std::move(s);
    return v;
}

Value Value::list(std::vector<std::string> items) {
    Value v;
    v.kind = Kind::List;
    v.items = std::move(items);
    return v;
}

std::string Value::show() const {
    switch (kind) {
    case Kind::None: return text.empty() ? "nothing" : text;
    case Kind::Text: return "\"" + text + "\"";
    case Kind::List: {
        std::string out = "[";
        for (size_t i = 0; i < items.size();) {
            // Equal neighbours fold into one entry: a, a, b reads [a x2, b], but a, b, a stays
            // unfolded.
            size_t run = 1;
            while (i + run < items.size() && items[i + run] == items[i]) ++run;
            if (i) out += ", ";
            out += items[i];
            if (run > 1) out += " x" + std::to_string(run);
            i += run;
        }
        return out + "]";
    }
    default: return text;
    }
}

Value literal(const std::string& word) {
    if (word == "true") return Value::of(true);
    if (word == "false") return Value::of(false);
    if (std::optional<double> n = engine::parseDecimal(word)) {
        Value v = Value::of(*n);
        // Keeps the spelling from the scenario, so 1.50 does not turn into 1.5 in messages.
        v.text = word;
        return v;
    }
    return Value::of(word);
}

}  // namespace play
