/*
 * Parses content text and gives typed access to it, reporting faults as ContentError with the file
 * and the place. parseJson runs the JSON library with a callback that tracks the open objects and
 * arrays, so a key given twice or a number out of range can be located. After that a JsonNode
 * carries its own pointer, which grows by one token at each step down through find, elements or
 * members. The typed readers check the value's type before they convert it.
 */
#include "engine/content/JsonNode.hpp"

#include <limits>
#include <set>

#include "engine/content/ContentError.hpp"

namespace engine {

namespace {

// RFC 6901 escaping of one reference token.
std::string pointerToken(std::string_view key) {
    std::string out;
    // One pass, so the tilde it adds is not escaped again: a/b~c becomes a~1b~0c.
    for (char c : key) {
        if (c == '~')
            out += "~0";
        else if (c == '/')
            out += "~1";
        else
            out += c;
    }
    return out;
}

std::string describe(const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::null: return "null";
    default: return "a number";
    }
}

// Follows the parser's events to know the pointer of the object being read,
// so a key given twice, or a value the parser cannot take, can be reported
// where it is. The parser copies its callback: the state lives outside it.
class DuplicateKeyCheck {
public:
    // One open object or array. For an array, count is the number of values begun so far; for an
    // object, key is the latest key and keys holds those seen, to find a repeat.
    struct Frame {
        bool array;
        size_t count;
        std::string key;
        std::set<std::string> keys;
    };
    using Frames = std::vector<Frame>;

    DuplicateKeyCheck(const std::string& file, Frames& frames) : file_(&file), frames_(&frames) {}

    // Where the value the parser is reading now belongs.
    static std::string placeOfNextValue(const Frames& frames) {
        std::string out;
        for (size_t i = 0; i < frames.size(); ++i) {
            const Frame& f = frames[i];
            // The failing value has not been counted yet, so in the innermost array its index is
            // count, while outer arrays have already counted the child that is open. In
            // [[1,2],[3,1e400]] the counts are 2 and 1, which gives /1/1.
            const bool last = i + 1 == frames.size();
            out += "/" + (f.array ? std::to_string(last ? f.count : f.count - 1) : pointerToken(f.key));
        }
        return out;
    }

    bool operator()(int, Json::parse_event_t event, Json& parsed) {
        using E = Json::parse_event_t;
        switch (event) {
        case E::object_start:
        case E::array_start:
            // Has to come before the push, so that the value counts in its parent and not in the
            // frame it opens.
            enterValue();
            frames_->push_back(Frame{event == E::array_start, 0, {}, {}});
            break;
        case E::object_end:
        case E::array_end:
            frames_->pop_back();
            break;
        case E::key: {
            Frame& top = frames_->back();
            // Set before the check, so that pointer() names the repeated key: {"a":1,"a":2} fails
            // at /a.
            top.key = parsed.get<std::string>();
            if (!top.keys.insert(top.key).second)
                throw ContentError(*file_, pointer(), "the key \"" + top.key + "\" is given twice");
            break;
        }
        case E::value:
            enterValue();
            break;
        }
        return true;
    }

private:
    void enterValue() {
        // The top value has no parent, and values in an object are placed by key, so neither is
        // counted.
        if (!frames_->empty() && frames_->back().array) ++frames_->back().count;
    }

    // Used while a key is read, when each open array has already counted the element that leads
    // here, hence count - 1 throughout.
    std::string pointer() const {
        std::string out;
        for (const Frame& f : *frames_)
            out += "/" + (f.array ? std::to_string(f.count - 1) : pointerToken(f.key));
        return out;
    }

    const std::string* file_;
    Frames* frames_;
};

}  // namespace

Json parseJson(std::string_view text, const std::string& file) {
    // Some editors begin a UTF-8 file with a byte-order mark; it says nothing.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    DuplicateKeyCheck::Frames frames;
    try {
        return Json::parse(text.begin(), text.end(), DuplicateKeyCheck(file, frames));
    } catch (const Json::out_of_range& e) {
        // "[json.exception.out_of_range.406] number overflow parsing '1e400'"
        std::string what = e.what();
        // Drops the library's bracketed prefix, which leaves number overflow parsing '1e400'.
        if (size_t end = what.find("] "); what.rfind("[json.exception.", 0) == 0 && end != std::string::npos)
            what = what.substr(end + 2);
        throw ContentError(file, DuplicateKeyCheck::placeOfNextValue(frames), "number out of range: " + what);
    } catch (const Json::parse_error& e) {
        // "[json.exception.parse_error.101] parse error at line 3, column 6: syntax error ..."
        std::string what = e.what();
        size_t at = what.find("parse error at ");
        size_t colon = at == std::string::npos ? at : what.find(": ", at);
        if (colon == std::string::npos)
            throw ContentError(file, "byte " + std::to_string(e.byte), "malformed JSON: " + what);
        size_t placeStart = at + std::string_view("parse error at ").size();
        throw ContentError(file, what.substr(placeStart, colon - placeStart),
                           "malformed JSON: " + what.substr(colon + 2));
    }
}

// Does not return, which operator[] and the readers below rely on after a failed check.
void JsonNode::fail(const std::string& message) const { throw ContentError(*file_, pointer_, message); }

void JsonNode::expect(bool ok, const char* what) const {
    if (!ok) fail(std::string("expected ") + what + ", not " + describe(*value_));
}

void JsonNode::expectObject(std::initializer_list<std::string_view> known) const {
    expect(value_->is_object(), "an object");
    for (const auto& [key, value] : value_->items()) {
        bool isKnown = false;
        for (std::string_view k : known) isKnown = isKnown || k == key;
        if (isKnown) continue;
        std::string list;
        for (std::string_view k : known) list += std::string(list.empty() ? "" : ", ") + std::string(k);
        // Fails on the member's own node, so the pointer ends in the unknown key and not at its
        // object.
        JsonNode(value, *file_, pointer_ + "/" + pointerToken(key))
            .fail("unknown key \"" + key + "\" (known keys: " + list + ")");
    }
}

bool JsonNode::has(std::string_view key) const {
    // A value that is not an object simply has no keys here, whereas find fails on one.
    return value_->is_object() && value_->find(key) != value_->end();
}

std::optional<JsonNode> JsonNode::find(std::string_view key) const {
    expect(value_->is_object(), "an object");
    auto it = value_->find(key);
    // A key present with null is still found, so the readers with a fallback fail on it instead of
    // using the fallback.
    if (it == value_->end()) return std::nullopt;
    return JsonNode(*it, *file_, pointer_ + "/" + pointerToken(key));
}

JsonNode JsonNode::operator[](std::string_view key) const {
    auto member = find(key);
    if (!member) fail("the key \"" + std::string(key) + "\" is missing");
    return *member;
}

std::vector<JsonNode> JsonNode::elements() const {
    expect(value_->is_array(), "an array");
    std::vector<JsonNode> out;
    for (size_t i = 0; i < value_->size(); ++i)
        out.emplace_back((*value_)[i], *file_, pointer_ + "/" + std::to_string(i));
    return out;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::members() const {
    expect(value_->is_object(), "an object");
    std::vector<std::pair<std::string, JsonNode>> out;
    for (const auto& [key, value] : value_->items())
        out.emplace_back(key, JsonNode(value, *file_, pointer_ + "/" + pointerToken(key)));
    return out;
}

std::string JsonNode::string() const {
    expect(value_->is_string(), "a string");
    return value_->get<std::string>();
}

std::string JsonNode::name() const {
    std::string s = string();
    if (s.empty()) fail("expected a name, not an empty string");
    return s;
}

double JsonNode::number() const {
    expect(value_->is_number(), "a number");
    return value_->get<double>();
}

double JsonNode::fraction() const {
    double v = number();
    if (v < 0 || v > 1) fail("expected a number from 0 to 1");
    return v;
}

int JsonNode::integer() const {
    expect(value_->is_number_integer(), "a whole number");
    // The library stores whole numbers without a minus sign as unsigned. Reading those as signed
    // would turn 18446744073709551615 into -1, which passes the range check. A number written 3.0
    // is stored as floating and was refused above.
    if (value_->is_number_unsigned()) {
        auto v = value_->get<std::uint64_t>();
        if (v > std::uint64_t(std::numeric_limits<int>::max())) fail("number too large");
        return int(v);
    }
    auto v = value_->get<std::int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) fail("number too large");
    return int(v);
}

bool JsonNode::boolean() const {
    expect(value_->is_boolean(), "true or false");
    return value_->get<bool>();
}

std::string JsonNode::string(std::string_view key, std::string fallback) const {
    // The fallback stands in for a missing key alone; a value of the wrong type still fails.
    auto member = find(key);
    return member ? member->string() : fallback;
}

double JsonNode::number(std::string_view key, double fallback) const {
    auto member = find(key);
    return member ? member->number() : fallback;
}

bool JsonNode::boolean(std::string_view key, bool fallback) const {
    auto member = find(key);
    return member ? member->boolean() : fallback;
}

}  // namespace engine
