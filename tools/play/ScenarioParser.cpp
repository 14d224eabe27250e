/*
 * Turns scenario text into a list of steps, one from each line that holds a command. parseScenario
 * cuts a line into tokens and hands them to a Reader; parseStep then finds the command in
 * kCommands and lets its read function fill the step. These functions share the Reader's position,
 * so one takes its own words and leaves the rest to the next. Mistakes are thrown as StepError
 * without a place, and parseScenario turns them into a ScenarioError with file and line. It also
 * keeps the order of set-up, start and play.
 */
#include "tools/play/ScenarioParser.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

#include "engine/core/DecimalNumber.hpp"
#include "tools/play/ScenarioError.hpp"
#include "tools/play/Token.hpp"

namespace play {

namespace {

// What may follow an object path in a check. parseSubject refuses other words and prints this set,
// in sorted order, in its message.
const std::set<std::string> kProperties = {"visible", "onstage", "x",     "y",     "scale", "scalex", "scaley",
                                           "rotation", "alpha",  "frame", "label", "frames", "playing", "index",
                                           "exists",   "class",  "name",  "text",  "shown", "children", "tint"};
// Besides marking an operator in a condition, these words tell listSubject that no item name
// follows "count".
const std::set<std::string> kOps = {"==", "!=", "<", "<=", ">", ">=", "contains", "lacks"};

// The whole word must be digits with an optional minus: "12x", an empty word and a number too
// large for long all fail. Negative numbers pass, so callers check the range.
long parseInt(const std::string& word, const char* what) {
    long v = 0;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || ptr != word.data() + word.size())
        throw StepError(std::string(what) + " must be a whole number, not \"" + word + "\"");
    return v;
}

// Infinity and NaN are refused here because a NaN would slip through both range comparisons in
// parseTime.
double parseNumber(const std::string& word, const char* what) {
    std::optional<double> v = engine::parseDecimal(word);
    if (!v || !std::isfinite(*v)) throw StepError(std::string(what) + " must be a number, not \"" + word + "\"");
    return *v;
}

// Reads tokens left to right, with messages that say what was wanted.
class Reader {
public:
    explicit Reader(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    bool done() const { return pos_ >= tokens_.size(); }
    // Null at the end of the line, so callers ask done() before they use it.
    const Token* peek() const { return done() ? nullptr : &tokens_[pos_]; }
    // Compares Word tokens only, so a String token with the same text is not taken for a keyword.
    bool peekWord(const std::string& w) const {
        return !done() && tokens_[pos_].kind == Token::Kind::Word && tokens_[pos_].text == w;
    }
    // Moves on only when the word matches, so callers can try one keyword after another without
    // stepping back.
    bool accept(const std::string& w) {
        if (!peekWord(w)) return false;
        ++pos_;
        return true;
    }
    // Takes a Word or a String and refuses list punctuation. `what` names the wanted thing in both
    // messages.
    std::string word(const char* what) {
        if (done()) throw StepError(std::string("missing ") + what);
        const Token& t = tokens_[pos_];
        if (t.kind != Token::Kind::Word && t.kind != Token::Kind::String)
            throw StepError(std::string("expected ") + what + ", found '" + t.text + "'");
        ++pos_;
        return t.text;
    }
    // The done() test in the message matters: peek() is null at the end of the line.
    void expect(const std::string& w) {
        if (!accept(w)) throw StepError("expected '" + w + "'" + (done() ? "" : ", found '" + peek()->text + "'"));
    }
    // Called by parseStep after a command has read its part, so a surplus word is an error instead
    // of being ignored.
    void finish() const {
        if (!done()) throw StepError("unexpected '" + tokens_[pos_].text + "' at column " +
                                     std::to_string(tokens_[pos_].column));
    }

    // A String stays text as it stands, while a Word goes through literal. With soundItems, list
    // items are turned into file paths here, but a single text is left for parseCondition to turn.
    // The list intro x2, outro gives soundAS/intro.mp3 twice and then soundAS/outro.mp3.
    Value value(bool soundItems) {
        if (done()) throw StepError("missing value");
        const Token& t = tokens_[pos_++];
        if (t.kind == Token::Kind::String) return Value::of(t.text);
        if (t.kind == Token::Kind::Word) return literal(t.text);
        if (t.kind != Token::Kind::Open) throw StepError("expected a value, found '" + t.text + "'");
        std::vector<std::string> items;
        // True at the start of the list and after a comma, false after an item. That one flag
        // finds doubled, missing and trailing commas.
        bool wantItem = true;
        for (;;) {
            if (done()) throw StepError("unterminated list");
            const Token& u = tokens_[pos_++];
            if (u.kind == Token::Kind::Close) {
                // A list closed at once is a valid empty list, which is why wantItem alone is not
                // enough to refuse it.
                if (wantItem && !items.empty()) throw StepError("list ends with ','");
                break;
            }
            if (u.kind == Token::Kind::Comma) {
                if (wantItem) throw StepError("empty item in list");
                wantItem = true;
                continue;
            }
            if (u.kind == Token::Kind::Open) throw StepError("lists do not nest");
            if (!wantItem) throw StepError("missing ',' before '" + u.text + "'");
            std::string item = soundItems ? soundFile(u.text) : u.text;
            long times = 1;
            // A repeat count is looked for only straight after an item, so an item whose own name
            // begins with x is still read as an item in its turn. A lone "x" is too short to be a
            // count.
            if (!done() && tokens_[pos_].kind == Token::Kind::Word && tokens_[pos_].text.size() > 1 &&
                tokens_[pos_].text[0] == 'x') {
                times = parseInt(tokens_[pos_].text.substr(1), "a repeat count");
                if (times < 0) throw StepError("a repeat count must not be negative");
                ++pos_;
            }
            // A count of 0 adds nothing, so the item drops out of the list.
            for (long k = 0; k < times; ++k) items.push_back(item);
            wantItem = false;
        }
        return Value::list(std::move(items));
    }

private:
    std::vector<Token> tokens_;
    size_t pos_ = 0;
};

// The point has to be one token. "10,20" is cut at the first comma into x 10 and y 20.
engine::Point parsePoint(const std::string& word) {
    auto comma = word.find(',');
    if (comma == std::string::npos) throw StepError("a point is written X,Y, not \"" + word + "\"");
    return {parseNumber(word.substr(0, comma), "x"), parseNumber(word.substr(comma + 1), "y")};
}

// With "at" the next word must be a point and with "on" it is taken as a path, whatever it looks
// like. Without either, the word itself decides.
Place parsePlace(Reader& r) {
    Place p;
    if (r.accept("at")) {
        p.point = parsePoint(r.word("a point X,Y"));
    } else if (r.accept("on")) {
        p.onObject = true;
        p.path = r.word("an object path");
    } else {
        // Bare: a point when it reads as X,Y, else a path.
        std::string w = r.word("a place: X,Y or an object path");
        auto comma = w.find(',');
        // The part before the comma decides alone, so "12,abc" is reported as a bad point and not
        // taken as an object path.
        bool numeric = comma != std::string::npos && engine::parseDecimal(std::string_view(w).substr(0, comma));
        if (numeric) {
            p.point = parsePoint(w);
        } else {
            p.onObject = true;
            p.path = w;
        }
    }
    return p;
}

// Subjects whose expected texts are sound files, so that a check may use short names such as
// "intro".
bool isSoundSubject(Subject::Kind k) {
    return k == Subject::Kind::Sounds || k == Subject::Kind::Loads || k == Subject::Kind::Sound || k == Subject::Kind::Stopped ||
           k == Subject::Kind::Playing;
}

// The first word picks the kind, and the kind decides which of path, name, point, count and filter
// are filled. A first word that is no keyword is an object path with a property after it.
Subject parseSubject(Reader& r) {
    using K = Subject::Kind;
    Subject s;
    std::string head = r.word("what to check");
    // "since mark" may follow, as a reminder of what these subjects look at.
    auto sinceMark = [&] {
        // The phrase leaves no trace in the subject, but "since" without "mark" is an error.
        if (r.accept("since")) r.expect("mark");
    };
    // Reads the subjects that are lists, either whole or as a count, perhaps of one item.
    auto listSubject = [&](K kind) {
        s.kind = kind;
        sinceMark();
        if (r.accept("count")) {
            s.count = true;
            sinceMark();
            // The next token is the item to count unless it opens a list, is an operator or begins
            // a limit. "sounds count intro == 2" sets the filter to soundAS/intro.mp3, while
            // "sounds count == 2" sets none. A number to compare with therefore needs its operator
            // in front.
            if (!r.done() && r.peek()->kind != Token::Kind::Open && !kOps.count(r.peek()->text) &&
                r.peek()->text != "within") {
                s.filter = r.word("an item");
                // Log, http, browser, photos and recordings items stay as written, since they do
                // not name files of the sound bank.
                if (kind == K::Sounds || kind == K::Loads || kind == K::Stopped || kind == K::Playing)
                    s.filter = soundFile(s.filter);
                sinceMark();
            }
        }
    };
    if (head == "field") {
        s.kind = K::Field;
        s.path = r.word("an object path");
        s.name = r.word("a field name");
    } else if (head == "global") {
        s.kind = K::Global;
        s.name = r.word("a global field name");
    } else if (head == "sound") {
        s.kind = K::Sound;
        s.name = soundFile(r.word("a sound file"));
        // For this kind, path holds what is asked about the sound, not an object path; the file is
        // in name.
        s.path = r.word("count, playing, stopped, silent, volume or loops");
        if (s.path != "count" && s.path != "playing" && s.path != "stopped" && s.path != "silent" &&
            s.path != "volume" && s.path != "loops" && s.path != "ducked" && s.path != "started")
            throw StepError("a sound has count, playing, stopped, silent, volume, loops, ducked or started, not \"" +
                            s.path + "\"");
    } else if (head == "sounds") {
        listSubject(K::Sounds);
    } else if (head == "loads") {
        listSubject(K::Loads);
    } else if (head == "stopped") {
        listSubject(K::Stopped);
    } else if (head == "playing") {
        listSubject(K::Playing);
    } else if (head == "log") {
        listSubject(K::Log);
    } else if (head == "http") {
        listSubject(K::Http);
    } else if (head == "browser") {
        listSubject(K::Browser);
    } else if (head == "photos") {
        listSubject(K::Photos);
    } else if (head == "recordings") {
        listSubject(K::Recordings);
    } else if (head == "stopall") {
        s.kind = K::StopAll;
        sinceMark();
    } else if (head == "exited") {
        s.kind = K::Exited;
    } else if (head == "back") {
        s.kind = K::Back;
        r.expect("cancelled");
    } else if (head == "time") {
        s.kind = K::Time;
    } else if (head == "pixel") {
        s.kind = K::Pixel;
        s.point = parsePoint(r.word("a point X,Y"));
    } else {
        // The keywords above are matched first, so an object with such a name at the top of its
        // path cannot be checked under that bare name.
        s.kind = K::Object;
        s.path = head;
        s.name = r.word(("a property of " + head).c_str());
        if (!kProperties.count(s.name)) {
            std::string all;
            for (const auto& p : kProperties) all += (all.empty() ? "" : ", ") + p;
            throw StepError("unknown property \"" + s.name + "\" (an object has " + all + ")");
        }
    }
    return s;
}

// The subject, an optional operator (== when left out) and a value (true
// when left out), up to "within" for until.
Condition parseCondition(Reader& r) {
    // "exited" alone means exited == true, and "time > 500" fills all three parts.
    Condition c;
    c.subject = parseSubject(r);
    // "within" is left unread for readUntil. In an expect, which has no limit, it stays over and
    // finish() refuses it.
    if (r.done() || r.peekWord("within")) {
        c.expected = Value::of(true);
        return c;
    }
    // Only a Word counts as an operator, so a String that reads "==" is the value to compare with.
    if (r.peek()->kind == Token::Kind::Word && kOps.count(r.peek()->text)) c.op = r.word("an operator");
    bool soundItems = isSoundSubject(c.subject.kind);
    c.expected = r.value(soundItems);
    // List items were turned into paths in value(); this does the same for a single text. Other
    // kinds, such as a number compared with a count, are left alone.
    if (soundItems && c.expected.kind == Value::Kind::Text) c.expected.text = soundFile(c.expected.text);
    return c;
}

// One step plays at most an hour of book time, so a slip of the finger
// cannot make a scenario run for days.
constexpr long kMaxFrames = 30L * 3600;
// The same hour as kMaxFrames, which is 108000 frames at 30 a second; here it is 3600000 ms.
constexpr double kMaxMs = 3600.0 * 1000;

// The range is checked while the number is still a long, so the cast to int cannot change it.
int parseTouchId(Reader& r) {
    long id = parseInt(r.word("a touch point id"), "a touch point id");
    if (id < 0 || id > 99) throw StepError("a touch point id is 0 to 99");
    return static_cast<int>(id);
}

// Zero is allowed. A caller that needs at least one, such as readDrag, checks for that itself.
long parseCount(Reader& r, const char* what) {
    long n = parseInt(r.word(what), what);
    if (n < 0) throw StepError(std::string(what) + " must not be negative");
    return n;
}

// Gives 0 to 108000.
long parseFrames(Reader& r) {
    long n = parseCount(r, "a number of frames");
    if (n > kMaxFrames) throw StepError("at most " + std::to_string(kMaxFrames) + " frames (an hour) in one step");
    return n;
}

// parseDuration lets a negative number through, so the lower bound is kept here together with the
// upper one.
double parseTime(const std::string& word) {
    double ms = parseDuration(word);
    if (ms < 0) throw StepError("a duration must not be negative");
    if (ms > kMaxMs) throw StepError("at most an hour in one step, not " + word);
    return ms;
}

// How a command reads the rest of its line into its step.
struct Command {
    std::string_view name;
    Step::Kind kind;
    // A plain function pointer: lambdas without captures convert to it, and the table can stay
    // constexpr. The function need not look for surplus words, because parseStep calls finish()
    // after it.
    void (*read)(Reader& r, Step& s);
};

// For commands without arguments; a word after them is caught by finish().
void nothingMore(Reader&, Step&) {}

// The value is required, and the name is not compared with the scene's fields at this point.
void readFlag(Reader& r, Step& s) {
    s.text = r.word("a global field name");
    s.value = r.value(false);
}

void readPhotos(Reader& r, Step& s) {
    s.text = r.word("writable or none");
    if (s.text != "writable" && s.text != "none")
        throw StepError("photos is writable or none, not \"" + s.text + "\"");
}

// The kind and path come first, then settings in free order up to the end of the line. A setting
// given twice keeps its last value.
void readHttp(Reader& r, Step& s) {
    std::string what = r.word("route or image");
    s.answer.path = r.word("a path");
    if (s.answer.path.empty() || s.answer.path[0] != '/')
        throw StepError("an http path begins with '/', not \"" + s.answer.path + "\"");
    if (what == "image") {
        std::string size = r.word("a size WxH");
        // "64x48" is cut at the x into width 64 and height 48.
        auto x = size.find('x');
        if (x == std::string::npos) throw StepError("a size is written WxH, not \"" + size + "\"");
        s.answer.imageWidth = static_cast<int>(parseInt(size.substr(0, x), "a width"));
        s.answer.imageHeight = static_cast<int>(parseInt(size.substr(x + 1), "a height"));
        if (s.answer.imageWidth <= 0 || s.answer.imageHeight <= 0 || s.answer.imageWidth > 4096 ||
            s.answer.imageHeight > 4096)
            throw StepError("an image is 1 to 4096 pixels each way");
        // Set before the settings are read, so that a "type" on the same line can still replace
        // it.
        s.answer.contentType = "image/png";
    } else if (what != "route") {
        throw StepError("http takes route or image, not \"" + what + "\"");
    }
    while (!r.done()) {
        std::string key = r.word("status, type, body, delay, never or color");
        if (key == "status") s.answer.status = static_cast<int>(parseInt(r.word("a status"), "a status"));
        else if (key == "type") s.answer.contentType = r.word("a content type");
        else if (key == "body") s.answer.body = r.word("a body");
        else if (key == "delay") s.answer.delayMs = static_cast<int>(parseTime(r.word("a delay")));
        else if (key == "never") s.answer.never = true;
        else if (key == "color" && what == "image") {
            // Only an image has a colour; on a route the word falls through to the unknown setting
            // message.
            std::string c = r.word("a colour #RRGGBB");
            if (c.size() != 7 || c[0] != '#') throw StepError("a colour is written #RRGGBB, not \"" + c + "\"");
            // The length test above leaves room for six characters, and the end test makes sure
            // that all of them were hex digits: #FF8000 gives 0xFF8000.
            auto [end, ec] = std::from_chars(c.data() + 1, c.data() + c.size(), s.answer.imageColor, 16);
            if (ec != std::errc() || end != c.data() + c.size())
                throw StepError("a colour is written #RRGGBB, not \"" + c + "\"");
        } else
            throw StepError("unknown http setting \"" + key + "\"");
    }
}

// What the microphone hears: "none", or a recording and perhaps when it goes.
void readMicrophone(Reader& r, Step& s) {
    s.text = r.word("none or the recording it hears");
    // Stands for no unplug time given. It cannot clash with a given one, since parseTime refuses
    // negative times and 0 is a real time.
    s.ms = -1;
    if (!r.done()) {
        if (r.word("unplug") != "unplug") throw StepError("a microphone is unplugged with: unplug <time>");
        s.ms = parseTime(r.word("a time"));
    }
}

void readRecordings(Reader& r, Step& s) {
    s.text = r.word("writable or broken");
    if (s.text != "writable" && s.text != "broken")
        throw StepError("recordings is writable or broken, not \"" + s.text + "\"");
}

void readUntil(Reader& r, Step& s) {
    s.condition = parseCondition(r);
    // The limit when no "within" is given: 600 frames, or 20 seconds at 30 frames a second.
    s.count = 600;
    if (r.accept("within")) {
        std::string n = r.word("a limit");
        // The unit comes after the number, so the number is kept as a word until it is known.
        // "within 90 frames" sets count to 90, while "within 2s" sets ms to 2000.
        if (r.accept("frames") || r.accept("frame")) {
            s.count = parseInt(n, "a number of frames");
            if (s.count < 0 || s.count > kMaxFrames)
                throw StepError("a limit is 0 to " + std::to_string(kMaxFrames) + " frames");
        } else {
            // count still holds 600 here, so this flag tells which of the two limits applies.
            s.limitInFrames = false;
            s.ms = parseTime(n);
        }
    }
}

// The touch point id is kept in count. A begin or move needs a place and a cancel takes none. An
// end may go without one and then becomes "end-here", which sets it apart from an end at a place.
void readTouch(Reader& r, Step& s) {
    s.count = parseTouchId(r);
    s.text = r.word("begin, move, end or cancel");
    if (s.text != "begin" && s.text != "move" && s.text != "end" && s.text != "cancel")
        throw StepError("a touch does begin, move, end or cancel, not \"" + s.text + "\"");
    if (s.text == "cancel") {
        if (!r.done()) throw StepError("a cancelled touch goes nowhere: nothing follows cancel");
    } else if (s.text != "end" || !r.done()) s.place = parsePlace(r);
    else s.text = "end-here";
}

// count is the touch point id, 1 when left out, and count2 the number of frames when "frames" is
// given.
void readTap(Reader& r, Step& s) {
    s.count = 1;
    // A word other than "at" or "on" can only be the id here. That is why a tap, unlike a touch,
    // does not take a bare place.
    if (!r.peekWord("at") && !r.peekWord("on")) s.count = parseTouchId(r);
    if (!r.peekWord("at") && !r.peekWord("on")) throw StepError("a tap goes 'at X,Y' or 'on <path>'");
    s.place = parsePlace(r);
    if (r.accept("frames")) s.count2 = parseFrames(r);
}

// Reads one or more strokes joined by "and". The frame count at the end belongs to the whole step,
// and is 10 when left out.
void readDrag(Reader& r, Step& s) {
    s.count = 10;
    do {
        Stroke st;
        st.id = parseTouchId(r);
        r.expect("from");
        st.from = parsePlace(r);
        r.expect("to");
        st.to = parsePlace(r);
        s.strokes.push_back(st);
    } while (r.accept("and"));
    if (r.accept("frames")) s.count = parseFrames(r);
    // parseFrames accepts 0, which a drag does not.
    if (s.count < 1) throw StepError("a drag takes at least one frame");
}

// A place is needed for all three phases, up included.
void readPointer(Reader& r, Step& s) {
    s.text = r.word("down, move or up");
    if (s.text != "down" && s.text != "move" && s.text != "up")
        throw StepError("the pointer goes down, move or up, not \"" + s.text + "\"");
    s.place = parsePlace(r);
}

// "key back" makes the same step as the command "back".
void readKey(Reader& r, Step& s) {
    s.text = r.word("back, menu or other");
    if (s.text != "back" && s.text != "menu" && s.text != "other")
        throw StepError("a key is back, menu or other, not \"" + s.text + "\"");
}

// Puts an object where a test needs it: "set menuPubPHP y 0".
void readSet(Reader& r, Step& s) {
    s.place.path = r.word("an object path");
    s.text = r.word("x, y or visible");
    if (s.text != "x" && s.text != "y" && s.text != "visible")
        throw StepError("set takes x, y or visible, not \"" + s.text + "\"");
    // Read without sound names, so a text value is not turned into a file path.
    s.value = r.value(false);
}

// "shot 800x600" gives shot.png with count 800 and count2 600. Without a size both keep the values
// of a new step.
void readScreenshot(Reader& r, Step& s) {
    s.text = r.word("a file name");
    if (!s.text.ends_with(".png")) s.text += ".png";
    if (!r.done()) {
        std::string size = r.word("a size WxH");
        auto x = size.find('x');
        if (x == std::string::npos) throw StepError("a size is written WxH, not \"" + size + "\"");
        s.count = parseInt(size.substr(0, x), "a width");
        s.count2 = parseInt(size.substr(x + 1), "a height");
        if (s.count <= 0 || s.count2 <= 0 || s.count > 8192 || s.count2 > 8192)
            throw StepError("a screenshot is 1 to 8192 pixels each way");
    }
}

using K = Step::Kind;

// One row joins a command's word, its step kind and the function that reads its arguments. Two
// words may share a kind: "frame" may stand alone and then means 1, while "frames" needs its
// number. A new command needs a row here, and its function must take all the words it allows.
constexpr Command kCommands[] = {
    {"scene", K::Scene, [](Reader& r, Step& s) { s.text = r.word("a scene name (book or demo)"); }},
    {"language", K::Language, [](Reader& r, Step& s) { s.text = r.word("a language code"); }},
    {"seed", K::Seed, [](Reader& r, Step& s) { s.count = parseCount(r, "a number for the random source"); }},
    {"flag", K::Flag, readFlag},
    {"photos", K::Photos, readPhotos},
    {"http", K::Http, readHttp},
    {"host", K::Host, [](Reader& r, Step& s) { s.text = r.word("server or a URL"); }},
    {"fail-load", K::FailLoad, [](Reader& r, Step& s) { s.text = r.word("an asset path"); }},
    {"content", K::Content, [](Reader& r, Step& s) { s.text = r.word("a content folder"); }},
    {"microphone", K::Microphone, readMicrophone},
    {"recordings", K::Recordings, readRecordings},
    {"start", K::Start, nothingMore},
    {"frames", K::Frames, [](Reader& r, Step& s) { s.count = parseFrames(r); }},
    {"frame", K::Frames, [](Reader& r, Step& s) { s.count = r.done() ? 1 : parseFrames(r); }},
    {"wait", K::Wait, [](Reader& r, Step& s) { s.ms = parseTime(r.word("a duration")); }},
    {"until", K::Until, readUntil},
    {"touch", K::Touch, readTouch},
    {"tap", K::Tap, readTap},
    {"drag", K::Drag, readDrag},
    {"pointer", K::Pointer, readPointer},
    {"back", K::Key, [](Reader&, Step& s) { s.text = "back"; }},
    {"key", K::Key, readKey},
    {"set", K::Set, readSet},
    {"deactivate", K::Deactivate, nothingMore},
    {"activate", K::Activate, nothingMore},
    {"expect", K::Expect, [](Reader& r, Step& s) { s.condition = parseCondition(r); }},
    {"mark", K::Mark, nothingMore},
    {"screenshot", K::Screenshot, readScreenshot},
    {"tour", K::Tour, [](Reader& r, Step& s) { s.text = r.done() ? std::string("tour") : r.word("a folder"); }},
    {"print", K::Print, [](Reader& r, Step& s) { s.condition.subject = parseSubject(r); }},
};

// The command word has been taken already, so the read function starts at the first argument. File
// and line are filled in by parseScenario.
Step parseStep(Reader& r, const std::string& command) {
    const auto* c = std::find_if(std::begin(kCommands), std::end(kCommands),
                                 [&](const Command& known) { return known.name == command; });
    if (c == std::end(kCommands)) throw StepError("unknown command \"" + command + "\"");
    Step s;
    s.kind = c->kind;
    c->read(r, s);
    r.finish();
    return s;
}

}  // namespace

// A path that has been through here comes back unchanged, because it holds a '/'.
std::string soundFile(const std::string& name) {
    if (name.find('/') != std::string::npos || name.find('.') != std::string::npos) return name;
    return "soundAS/" + name + ".mp3";
}

double parseDuration(const std::string& word) {
    // "ms" is tried before "s", because "500ms" ends with "s" too and would leave "500m" as the
    // number.
    if (word.size() > 2 && word.ends_with("ms")) return parseNumber(word.substr(0, word.size() - 2), "a duration");
    // "1.5s" gives 1500. The length tests keep a bare unit from being cut down to an empty number.
    if (word.size() > 1 && word.ends_with("s")) return 1000 * parseNumber(word.substr(0, word.size() - 1), "a duration");
    return parseNumber(word, "a duration");
}

std::vector<Step> parseScenario(const std::string& text, const std::string& file, bool running) {
    std::vector<Step> steps;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    // Beginning as started makes the checks below refuse both set-up and start in a walkthrough.
    bool started = running;
    while (std::getline(in, line)) {
        // Counted before empty lines are skipped, so the number matches the line in the file.
        ++number;
        try {
            Reader r(tokenize(line));
            if (r.done()) continue;
            if (r.peek()->kind != Token::Kind::Word) throw StepError("a line begins with a command");
            std::string command = r.word("a command");
            Step s = parseStep(r, command);
            s.file = file;
            s.line = number;
            // Before start only set-up is allowed, and after it only the other steps. Start itself
            // belongs to neither group and may come once.
            if (s.isSetUp() && started) throw StepError("\"" + command + "\" is set-up: put it before start");
            if (s.kind == Step::Kind::Start) {
                if (started) throw StepError("the book is started already");
                started = true;
            }
            if (!s.isSetUp() && s.kind != Step::Kind::Start && !started)
                throw StepError("\"" + command + "\" needs the book running: put start before it");
            steps.push_back(std::move(s));
        } catch (const StepError& e) {
            // The first mistake ends the reading, and the steps read so far are dropped.
            throw ScenarioError(file, number, e.what());
        }
    }
    // A text without a start is accepted when it holds nothing but set-up, or nothing at all.
    return steps;
}

std::vector<Step> loadScenario(const std::string& path, bool running) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ScenarioError(path, 0, "cannot read the file");
    std::ostringstream text;
    // An empty file sets the fail bit of text, but str() still gives an empty string and so no
    // steps.
    text << in.rdbuf();
    return parseScenario(text.str(), path, running);
}

}  // namespace play
