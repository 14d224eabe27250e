/*
 * Turns a question about the running book into a Value and judges that Value against what a
 * scenario expects. probe() picks the source by the subject's kind: the display tree, a field
 * table, the sound backend's records, the log, requests or the rendered picture. Subjects counted
 * "since the mark" skip the entries that the Mark's stored positions say were already there, while
 * others, such as the sounds playing, read the present state. holds() then compares by the kind of
 * Value found, and describe() words the subject for messages. What cannot be read or compared is
 * thrown as StepError, which keeps it apart from a comparison that is merely false.
 */
#include "tools/play/Probe.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/timeline/Clip.hpp"
#include "engine/raster/BitmapData.hpp"
#include "support/LocalHttpServer.hpp"
#include "tools/play/ObjectPath.hpp"
#include "tools/play/ScenarioError.hpp"
#include "tools/play/Session.hpp"

namespace play {

namespace {

using K = Subject::Kind;

// The order here fixes the order in which textState() lists languages; each code is appended to
// "text_" to get a layer's name.
const char* const kLayers[] = {"fr", "en", "de", "es", "it", "ja", "ko", "zh"};

// Resolves the path afresh on each call and turns a failed lookup into a StepError carrying
// findObject's own message, so callers can use the reference without a null check.
engine::DisplayObject& object(Session& s, const std::string& path) {
    auto found = findObject(s.backend().stage(), s.root(), path);
    if (!found.object) throw StepError(found.error);
    return *found.object;
}

// The path serves only the message. Frame properties go through here so that asking for them on a
// plain object is an error rather than a made-up value.
engine::Clip& clip(engine::DisplayObject& o, const std::string& path) {
    auto* c = dynamic_cast<engine::Clip*>(&o);
    if (!c) throw StepError(path + " is not a clip: it has no frames");
    return *c;
}

// An int is widened to double, so whole and fractional fields both compare as numbers, with the
// tolerance in holds(). The last line relies on string being what remains once bool, int and
// double are ruled out.
Value fromField(const engine::FieldValue& v) {
    if (auto* b = std::get_if<bool>(&v)) return Value::of(*b);
    if (auto* i = std::get_if<int>(&v)) return Value::of(double(*i));
    if (auto* d = std::get_if<double>(&v)) return Value::of(*d);
    return Value::of(std::get<std::string>(v));
}

std::string fieldNames(const engine::FieldTable& t) {
    std::string out;
    for (const auto& n : t.names()) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

// Reads the language layers that are direct children of the object. With visibleOnes it gives the
// codes of the layers whose own visible flag is set, such as "fr,ko", or "none". Otherwise it
// gives the single label shared by the whole set, or one "lang=label" entry per language when they
// differ or a layer is absent.
Value textState(engine::DisplayObject& o, const std::string& path, bool visibleOnes) {
    auto* c = o.isContainer() ? static_cast<engine::Container*>(&o) : nullptr;
    std::vector<std::string> labels, visible, missing;
    for (const char* lang : kLayers) {
        // A child of that name that is not a Clip counts as missing, because the cast gives null
        // for it just as for no child at all.
        auto* layer = c ? dynamic_cast<engine::Clip*>(c->childByName(std::string("text_") + lang)) : nullptr;
        if (!layer) {
            missing.push_back(std::string("text_") + lang);
            continue;
        }
        labels.push_back(layer->currentLabel());
        if (layer->visible()) visible.push_back(lang);
    }
    // A partial set is still reported below; only an object with none of the layers is refused.
    if (!missing.empty() && missing.size() == std::size(kLayers))
        throw StepError(path + " has no text layers text_fr ... text_zh");
    if (visibleOnes) return Value::of(visible.empty() ? std::string("none") : [&] {
        std::string v;
        for (const auto& l : visible) v += (v.empty() ? "" : ",") + l;
        return v;
    }());
    std::string text;
    // The collapsed form needs the full set, so one absent layer forces the long form even when
    // the remaining labels agree. It also means labels[0] exists when it is returned.
    bool same = missing.empty() && std::all_of(labels.begin(), labels.end(), [&](auto& l) { return l == labels[0]; });
    if (same) return Value::of(labels[0]);
    // labels holds entries for present layers only, so k moves on only when a layer is present.
    // With en absent and labels [a, b, ...], the text starts "fr=a en=(missing) de=b".
    size_t k = 0;
    for (const char* lang : kLayers) {
        std::string name = std::string("text_") + lang;
        bool absent = std::find(missing.begin(), missing.end(), name) != missing.end();
        text += (text.empty() ? "" : " ") + std::string(lang) + "=" + (absent ? "(missing)" : labels[k++]);
    }
    return Value::of(text);
}

// Properties are tried by name in turn, and an unknown one is an error once the object itself has
// been found.
Value objectProperty(Session& s, const Subject& sub) {
    const std::string& p = sub.name;
    // Must come before object(), which throws for a path that matches nothing; here that case is
    // the answer false.
    if (p == "exists") return Value::of(findObject(s.backend().stage(), s.root(), sub.path).object != nullptr);
    auto& o = object(s, sub.path);
    if (p == "visible") return Value::of(o.visible());
    if (p == "onstage") return Value::of(o.visibleOnStage() && o.stage());
    if (p == "x") return Value::of(o.x());
    if (p == "y") return Value::of(o.y());
    if (p == "scale" || p == "scalex") return Value::of(o.scaleX());
    if (p == "scaley") return Value::of(o.scaleY());
    if (p == "rotation") return Value::of(o.rotation());
    if (p == "alpha") return Value::of(o.alpha());
    if (p == "tint") return Value::of(o.tint() ? o.tint()->hex() : std::string("none"));
    if (p == "frame") return Value::of(double(clip(o, sub.path).currentFrame()));
    if (p == "label") return Value::of(clip(o, sub.path).currentLabel());
    if (p == "frames") return Value::of(double(clip(o, sub.path).totalFrames()));
    if (p == "playing") return Value::of(clip(o, sub.path).isPlaying());
    if (p == "class") return Value::of(className(o));
    if (p == "name") return Value::of(o.name());
    if (p == "children") return Value::list(childLabels(o));
    if (p == "text") return textState(o, sub.path, false);
    if (p == "shown") return textState(o, sub.path, true);
    if (p == "index") {
        // The index is a position among the parent's children, so an object without a parent has
        // none to give.
        if (!o.parent()) throw StepError(sub.path + " has no parent");
        return Value::of(double(o.parent()->childIndex(&o)));
    }
    throw StepError("unknown property " + p);
}

// Without count the filter is ignored and the whole list is returned. With count, an empty filter
// counts everything; for [a, b, a] the filter "a" gives 2. substring lets a filter match part of
// an item.
Value listOrCount(const Subject& sub, std::vector<std::string> items, bool substring) {
    if (!sub.count) return Value::list(std::move(items));
    if (sub.filter.empty()) return Value::of(double(items.size()));
    auto n = std::count_if(items.begin(), items.end(), [&](const std::string& i) {
        return substring ? i.find(sub.filter) != std::string::npos : i == sub.filter;
    });
    return Value::of(double(n));
}

// The three groups look at different spans: "count" takes plays since the mark, "playing" looks
// through the whole record, and the rest describe the latest play of that sound, even one from
// before the mark. Names are compared in the form soundShown() gives, not as raw paths.
Value soundProperty(Session& s, const Mark& m, const Subject& sub) {
    const auto& plays = s.backend().sound().plays();
    const std::string& what = sub.path;
    if (what == "count") {
        long n = 0;
        for (size_t i = m.plays; i < plays.size(); ++i) n += s.soundShown(plays[i].path) == sub.name;
        return Value::of(double(n));
    }
    if (what == "playing") {
        // A negative endMs is read as a play that has not ended. Silent plays are left out, as
        // they are for the list of sounds playing.
        bool on = std::any_of(plays.begin(), plays.end(),
                              [&](auto& p) { return s.soundShown(p.path) == sub.name && p.endMs < 0 && !p.silent; });
        return Value::of(on);
    }
    // Searching from the back finds the newest play when the same sound was played several times.
    auto last = std::find_if(plays.rbegin(), plays.rend(), [&](auto& p) { return s.soundShown(p.path) == sub.name; });
    if (last == plays.rend()) {
        // Asking about a sound with no play is not an error; the text says why there is nothing to
        // compare.
        Value none;
        none.text = sub.name + " never played";
        return none;
    }
    if (what == "stopped") return Value::of(last->stopped);
    if (what == "silent") return Value::of(last->silent);
    if (what == "volume") return Value::of(last->volume);
    if (what == "ducked") return Value::of(last->ducked);
    if (what == "started") return Value::of(last->startMs);
    return Value::of(double(last->loops));
}

bool itemMatches(const std::string& found, const std::string& wanted, bool substring) {
    return substring ? found.find(wanted) != std::string::npos : found == wanted;
}

// Every wanted item in order, each after the one before.
bool subsequence(const std::vector<std::string>& found, const std::vector<std::string>& wanted, bool substring) {
    // One pass is enough, since taking the earliest match leaves the most items for the rest. In
    // [a, b, a], the wanted [a, a] is found at 0 and 2, while [b, b] fails because a found item is
    // used once. An empty wanted list holds.
    size_t at = 0;
    for (const auto& w : wanted) {
        while (at < found.size() && !itemMatches(found[at], w, substring)) ++at;
        if (at == found.size()) return false;
        ++at;
    }
    return true;
}

}  // namespace

// The mark must belong to this session, because its numbers are used as offsets into the session's
// own growing records.
Value probe(Session& s, const Mark& m, const Subject& sub) {
    auto& b = s.backend();
    switch (sub.kind) {
    case K::Object: return objectProperty(s, sub);
    case K::Field: {
        auto& o = object(s, sub.path);
        auto v = o.fields().get(sub.name);
        // The message lists the fields that do exist, so a misspelt name can be put right from the
        // output alone.
        if (!v) throw StepError(sub.path + " has no field \"" + sub.name + "\" (its fields: " + fieldNames(o.fields()) + ")");
        return fromField(*v);
    }
    case K::Global: {
        auto v = s.globals().get(sub.name);
        if (!v)
            throw StepError("no global field \"" + sub.name + "\" (there are: " +
                            fieldNames(s.globals()) + ")");
        return fromField(*v);
    }
    case K::Sounds: {
        std::vector<std::string> files;
        const auto& plays = b.sound().plays();
        for (size_t i = m.plays; i < plays.size(); ++i) files.push_back(s.soundShown(plays[i].path));
        return listOrCount(sub, files, false);
    }
    case K::Loads: {
        const auto& asked = b.sound().loadOrder();
        // The clamp keeps the start within the list when it holds fewer entries than the mark
        // counted; the result is then empty.
        std::vector<std::string> files(asked.begin() + static_cast<long>(std::min(m.loads, asked.size())), asked.end());
        return listOrCount(sub, files, false);
    }
    case K::Sound: return soundProperty(s, m, sub);
    case K::Stopped: {
        const auto& plays = b.sound().plays();
        std::vector<size_t> idx;
        // A play newer than the mark counts if it is stopped; an older one counts only if it was
        // not yet stopped at the mark. The i >= m.plays test comes first so that m.stopped is
        // indexed only for plays the mark knew.
        for (size_t i = 0; i < plays.size(); ++i)
            if (plays[i].stopped && (i >= m.plays || !m.stopped[i])) idx.push_back(i);
        // Lists the stops in the order they happened, not the order the sounds began. Equal end
        // times keep play order, so the list is repeatable.
        std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t c) { return plays[a].endMs < plays[c].endMs; });
        std::vector<std::string> files;
        for (size_t i : idx) files.push_back(s.soundShown(plays[i].path));
        return listOrCount(sub, files, false);
    }
    case K::Playing: {
        std::vector<std::string> files;
        for (const auto& p : b.sound().plays())
            if (p.endMs < 0 && !p.silent) files.push_back(s.soundShown(p.path));
        return listOrCount(sub, files, false);
    }
    case K::StopAll: return Value::of(double(b.sound().stopAllCount() - m.stopAll));
    case K::Log: {
        const auto& lines = b.log().lines();
        // Log lines are the one list matched by substring, so a count filter may name just part of
        // a line. holds() makes the same exception.
        return listOrCount(sub, {lines.begin() + long(m.logLines), lines.end()}, true);
    }
    case K::Http: {
        std::vector<std::string> shown;
        const auto& r = s.network().requests;
        for (size_t i = m.requests; i < r.size(); ++i) shown.push_back(s.requestShown(r[i].url));
        return listOrCount(sub, shown, false);
    }
    case K::Browser: {
        const auto& o = b.browser().opened();
        return listOrCount(sub, {o.begin() + long(m.opened), o.end()}, false);
    }
    case K::Recordings: {
        std::vector<std::string> kept;
        for (const auto& key : b.recordings().keys()) kept.push_back(key.shelf + "/" + key.name);
        return listOrCount(sub, kept, false);
    }
    case K::Photos: {
        const auto& p = s.photosAdded();
        return listOrCount(sub, {p.begin() + long(m.photos), p.end()}, false);
    }
    case K::Exited: return Value::of(s.exited());
    case K::Back: return Value::of(s.lastBackCancelled());
    case K::Time: return Value::of(s.nowMs());
    case K::Pixel: {
        auto& stage = b.stage();
        // The far edges are excluded: on a stage 800 wide, x = 799.5 reads column 799 and x = 800
        // is refused. The test has to precede the read below.
        if (sub.point.x < 0 || sub.point.y < 0 || sub.point.x >= stage.stageWidth() ||
            sub.point.y >= stage.stageHeight())
            throw StepError("pixel " + Value::of(sub.point.x).text + "," + Value::of(sub.point.y).text +
                            " is off the stage");
        // Exactly "#", six digits and the closing null.
        char hex[8];
        // The mask drops the top byte, which could otherwise widen the number past six digits:
        // 0xFF12AB03 becomes #12AB03.
        std::snprintf(hex, sizeof hex, "#%06X", b.render()->pixel(int(sub.point.x), int(sub.point.y)) & 0xFFFFFFu);
        return Value::of(std::string(hex));
    }
    }
    throw StepError("unknown subject");
}

bool holds(const Condition& c, const Value& found) {
    const Value& want = c.expected;
    const std::string& op = c.op;
    bool substring = c.subject.kind == K::Log;
    using VK = Value::Kind;
    // With nothing found, only "!=" is true; "lacks" fails too, as do the orderings.
    if (found.kind == VK::None) return op == "!=";
    if (op == "contains" || op == "lacks") {
        if (found.kind == VK::List) {
            // A single expected value is treated as a list of one, through its text. "contains"
            // then asks for the wanted items in order, gaps allowed, whereas "lacks" fails if even
            // one of them occurs anywhere.
            std::vector<std::string> wanted = want.kind == VK::List ? want.items : std::vector<std::string>{want.text};
            if (op == "contains") return subsequence(found.items, wanted, substring);
            return std::none_of(wanted.begin(), wanted.end(), [&](const std::string& w) {
                return std::any_of(found.items.begin(), found.items.end(),
                                   [&](const std::string& f) { return itemMatches(f, w, substring); });
            });
        }
        if (found.kind == VK::Text && want.kind != VK::List) {
            bool in = found.text.find(want.text) != std::string::npos;
            return op == "contains" ? in : !in;
        }
        throw StepError("'" + op + "' needs a list or a text to look in; " + describe(c.subject) + " is " + found.show());
    }
    // Maps a three-way result to the operator: negative for less, 0 for equal, positive for
    // greater. An operator not named above falls through to ">=", so the kinds without an ordering
    // refuse other operators before calling this.
    auto order = [&](int cmp) {
        if (op == "==") return cmp == 0;
        if (op == "!=") return cmp != 0;
        if (op == "<") return cmp < 0;
        if (op == "<=") return cmp <= 0;
        if (op == ">") return cmp > 0;
        return cmp >= 0;
    };
    switch (found.kind) {
    case VK::List:
        if (want.kind != VK::List)
            throw StepError(describe(c.subject) + " is a list: write the expected value as [a, b x2, ...]");
        if (op != "==" && op != "!=") throw StepError("lists compare with ==, !=, contains or lacks");
        // Equality is exact in length, order and repeats, with no substring matching even for log
        // lines.
        return order(found.items == want.items ? 0 : 1);
    case VK::Number: {
        if (want.kind != VK::Number)
            throw StepError("malformed value " + want.show() + ": " + describe(c.subject) + " is a number");
        double d = found.number - want.number;
        // Numbers within 0.001 count as equal for every operator: 2.0005 against 2 satisfies "=="
        // and "<=" but not ">".
        return order(std::fabs(d) <= 1e-3 ? 0 : (d < 0 ? -1 : 1));
    }
    case VK::Bool:
        if (want.kind != VK::Bool)
            throw StepError("malformed value " + want.show() + ": " + describe(c.subject) + " is true or false");
        if (op != "==" && op != "!=") throw StepError("true and false compare with == or !=");
        return order(found.boolean == want.boolean ? 0 : 1);
    case VK::Text:
        if (want.kind == VK::List)
            throw StepError("malformed value " + want.show() + ": " + describe(c.subject) + " is a text");
        if (op != "==" && op != "!=") throw StepError("texts compare with ==, !=, contains or lacks");
        // Compares with the expected value's text, so an expected number or truth value is
        // accepted here and matched as written.
        return order(found.text == want.text ? 0 : 1);
    default: return false;
    }
}

// The count suffix follows the subject's wording, with the filter after it when there is one:
// "sounds playing count" or "sounds playing count a.mp3".
std::string describe(const Subject& s) {
    std::string count = s.count ? " count" + (s.filter.empty() ? "" : " " + s.filter) : "";
    switch (s.kind) {
    case K::Object: return s.path + " " + s.name;
    case K::Field: return "field " + s.name + " of " + s.path;
    case K::Global: return "global " + s.name;
    case K::Sounds: return "sounds since the mark" + count;
    case K::Loads: return "sound files asked for since the mark" + count;
    case K::Sound: return "sound " + s.name + " " + s.path;
    case K::Stopped: return "channels stopped since the mark" + count;
    case K::StopAll: return "stop-all calls since the mark";
    case K::Playing: return "sounds playing" + count;
    case K::Log: return "debug lines since the mark" + count;
    case K::Http: return "http requests since the mark" + count;
    case K::Browser: return "URLs opened since the mark" + count;
    case K::Photos: return "photos added since the mark" + count;
    case K::Recordings: return "recordings kept" + count;
    case K::Exited: return "exited";
    case K::Back: return "back cancelled";
    case K::Time: return "time";
    case K::Pixel: return "pixel " + Value::of(s.point.x).text + "," + Value::of(s.point.y).text;
    }
    return "?";
}

}  // namespace play
