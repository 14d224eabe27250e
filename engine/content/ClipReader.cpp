/*
 * Reads a clip's timeline from JSON and turns the sparse keys of each layer into spans, stretches
 * of frames over which one instance lives. The frame count is read first because labels, stops and
 * keys are all checked against it. Each key either continues the running span, inheriting what it
 * does not state, or starts a new one. Along the way the reader collects the symbols placed, for
 * the loader to check later, and the masks used, which it checks itself once all the layers are
 * known.
 */
#include "engine/content/ClipReader.hpp"

#include <map>
#include <set>

#include "engine/content/ArtReader.hpp"

namespace engine {

namespace {

// A mask may name an instance on a layer that is read later, so its use is noted here and settled
// in checkMasks. The node is kept so that the fault can point at the key.
struct MaskUse {
    std::string name;
    size_t layer;
    JsonNode node;
};

// Serves one symbol and holds references to the caller's def and list, so it must not outlive
// them.
class TimelineReader {
public:
    TimelineReader(SymbolDef& def, std::vector<SymbolRef>& placed) : def_(def), placed_(placed) {}

    void read(const JsonNode& symbol) {
        if (auto frames = symbol.find("frames")) {
            def_.frameCount = frames->integer();
            if (def_.frameCount < 1) frames->fail("a clip has at least 1 frame");
        }
        if (auto labels = symbol.find("labels")) {
            // One label per frame, so a frame's label is never a matter of chance.
            std::map<int, std::string> byFrame;
            for (const auto& [label, frame] : labels->members()) {
                if (label.empty()) frame.fail("a label needs a name");
                int f = frameOf(frame);
                // When the frame is taken, emplace leaves the first label in place and other
                // points to it, so the message can name it.
                auto [other, added] = byFrame.emplace(f, label);
                if (!added)
                    frame.fail("frame " + std::to_string(f) + " already has the label \"" + other->second + "\"");
                def_.labels[label] = f;
            }
        }
        if (auto stops = symbol.find("stops"))
            for (const JsonNode& frame : stops->elements()) def_.stopFrames.push_back(frameOf(frame));
        if (auto layers = symbol.find("layers"))
            for (const JsonNode& layer : layers->elements()) readLayer(layer);
        checkMasks();
    }

private:
    // Frames count from 1, and the last one is included: in a clip of 30 frames, 1 and 30 pass
    // while 0 and 31 fail.
    int frameOf(const JsonNode& node) const {
        int f = node.integer();
        if (f < 1 || f > def_.frameCount)
            node.fail("frame " + std::to_string(f) + " is outside the clip's frames 1.." +
                      std::to_string(def_.frameCount));
        return f;
    }

    // In a clip of 30 frames, keys for one symbol on frames 1 and 10 and an empty key on 20 give a
    // single span 1..19: the key on 10 first sets its end to 9, then continues it, and the key on
    // 20 sets it to 19. Without the empty key the span would run to 30.
    void readLayer(const JsonNode& node) {
        node.expectObject({"name", "keys"});
        LayerDef layer;
        layer.name = node.string("name", "");
        // The slot is added before the keys are read, while the layer itself joins def_.layers
        // only at the end, so def_.layers.size() is this layer's index in both lists meanwhile.
        layerNames_.emplace_back();
        bool open = false;  // whether layer.spans.back() still runs
        // Zero lies below any valid frame, so a first key on frame 1 passes the order test.
        int lastFrame = 0;
        if (auto keys = node.find("keys"))
            for (const JsonNode& key : keys->elements()) {
                key.expectObject({"frame", "symbol", "name", "x", "y", "scaleX", "scaleY", "scale", "rotation",
                                  "alpha", "visible", "tint", "tween", "mask", "fresh", "empty"});
                JsonNode frameNode = key["frame"];
                int frame = frameOf(frameNode);
                if (frame <= lastFrame)
                    frameNode.fail(frame == lastFrame ? "two keys on frame " + std::to_string(frame)
                                                      : "keys must be in frame order: frame " +
                                                            std::to_string(frame) + " comes after frame " +
                                                            std::to_string(lastFrame));
                lastFrame = frame;
                // The running span ends before this key unless the key continues
                // it; then the next key, or the clip's end, sets its last frame.
                if (open) layer.spans.back().last = frame - 1;
                open = readKey(key, frame, layer, open);
            }
        if (open) layer.spans.back().last = def_.frameCount;
        def_.layers.push_back(std::move(layer));
    }

    // Adds the key to the layer; returns whether a span runs after it.
    bool readKey(const JsonNode& node, int frame, LayerDef& layer, bool open) {
        bool empty = node.boolean("empty", false);
        if (empty || !node.has("symbol")) {
            // Stray fields are refused so that a motion key that forgot its symbol is reported and
            // does not silently end the span.
            for (const auto& [field, value] : node.members())
                if (field != "frame" && field != "empty")
                    value.fail(empty ? "an empty key takes only \"frame\""
                                     : "a key without \"symbol\" is empty and takes only \"frame\"; "
                                       "motion keys repeat the symbol");
            return false;
        }
        JsonNode symbolNode = node["symbol"];
        std::string symbol = symbolNode.name();
        // Points into the last span's keys, so it is copied into the new key before anything is
        // added to that vector.
        const Keyframe* previous = open ? &layer.spans.back().keys.back() : nullptr;
        auto name = node.find("name");
        const bool fresh = node.boolean("fresh", false);
        // A key without a name continues an instance called "door"; one that names it "door" again
        // does too, but "gate" begins a new instance, as does another symbol or "fresh".
        bool continues = previous && !fresh && previous->symbol == symbol &&
                         (!name || name->string() == previous->name);
        // The last frame is provisional; readLayer sets the real one when the span ends.
        if (!continues) layer.spans.push_back(Span{frame, frame, {}});
        Span& span = layer.spans.back();

        // Motion keys state only what changes.
        Keyframe key = continues ? *previous : Keyframe{};
        key.frame = frame;
        key.symbol = symbol;
        // Unlike position or scale, the tween flag is not inherited: each key that should tween
        // must say so.
        key.tween = node.boolean("tween", false);
        if (name) key.name = name->string();
        key.x = node.number("x", key.x);
        key.y = node.number("y", key.y);
        if (auto scale = node.find("scale")) {
            if (node.has("scaleX") || node.has("scaleY"))
                scale->fail("give either \"scale\" or \"scaleX\" and \"scaleY\"");
            // Sets both axes before the two reads below, which then find neither "scaleX" nor
            // "scaleY" and keep these values.
            key.scaleX = key.scaleY = scale->number();
        }
        key.scaleX = node.number("scaleX", key.scaleX);
        key.scaleY = node.number("scaleY", key.scaleY);
        key.rotation = node.number("rotation", key.rotation);
        if (auto alpha = node.find("alpha")) key.alpha = alpha->fraction();
        key.visible = node.boolean("visible", key.visible);
        if (auto tint = node.find("tint")) {
            // Clears an inherited tint. In a key that continues a span, this passes
            // checkSpanFields only if the first key had no tint either.
            if (tint->isString() && tint->string() == "none")
                key.tint.reset();
            else
                key.tint = readColor(*tint);
        }
        if (auto mask = node.find("mask")) {
            key.mask = mask->string();
            // Only the key that begins a span is noted, since checkSpanFields holds later keys to
            // the same mask.
            if (!continues && !key.mask.empty()) masks_.push_back({key.mask, def_.layers.size(), *mask});
        }
        if (continues) checkSpanFields(node, key, span.keys.front());
        if (!key.name.empty()) layerNames_.back().insert(key.name);
        // One entry for each key and not for each span, so the place is that of the exact key; the
        // same target can appear many times.
        placed_.push_back({symbol, symbolNode.pointer()});
        span.keys.push_back(std::move(key));
        return true;
    }

    // The instance is made with these when its span begins, and its code may
    // change them afterwards, so a motion key cannot.
    static void checkSpanFields(const JsonNode& node, const Keyframe& key, const Keyframe& first) {
        // Compares the resulting values, so repeating the first key's value is allowed. A value
        // can differ only if this key states the field, so the node looked up for the message
        // exists.
        bool same[] = {key.visible == first.visible, key.tint == first.tint, key.mask == first.mask};
        const char* fields[] = {"visible", "tint", "mask"};
        for (int i = 0; i < 3; ++i)
            if (!same[i])
                node[fields[i]].fail(std::string("\"") + fields[i] +
                                     "\" is set by the first key of a span; a key with \"fresh\": true "
                                     "starts a new one");
    }

    void checkMasks() const {
        for (const MaskUse& use : masks_) {
            bool found = false;
            for (size_t layer = 0; layer < layerNames_.size() && !found; ++layer)
                found = layer != use.layer && layerNames_[layer].count(use.name);
            if (!found)
                use.node.fail("no key on another layer of \"" + def_.id + "\" has the instance name \"" +
                              use.name + "\"");
        }
    }

    SymbolDef& def_;
    std::vector<SymbolRef>& placed_;
    std::vector<std::set<std::string>> layerNames_;  // instance names per layer
    std::vector<MaskUse> masks_;
};

}  // namespace

void readClip(const JsonNode& symbol, SymbolDef& def, std::vector<SymbolRef>& placed) {
    def.kind = SymbolDef::Kind::Clip;
    TimelineReader(def, placed).read(symbol);
}

}  // namespace engine
