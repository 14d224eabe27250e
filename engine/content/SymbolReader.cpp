/*
 * Turns one symbol object of a content file into a definition of a single kind: art, text or clip.
 * readSymbol first refuses unknown keys and settles the kind from the keys present, then hands the
 * body to the reader for that kind. Only the clip reader is also given the list of placed items.
 */
#include "engine/content/SymbolReader.hpp"

#include "engine/content/ArtReader.hpp"

namespace engine {

namespace {

double positive(const JsonNode& node) {
    double v = node.number();
    if (v <= 0) node.fail("expected a number above 0");
    return v;
}

// Only "string" and "lang" are required; the other fields keep the defaults of TextDef when their
// key is absent.
TextDef readText(const JsonNode& node) {
    node.expectObject({"string", "lang", "font", "size", "bold", "color", "align", "width", "lineSpacing", "height"});
    TextDef text;
    text.stringKey = node["string"].name();
    text.language = node["lang"].name();
    if (auto font = node.find("font")) text.font = font->name();
    if (auto size = node.find("size")) text.size = positive(*size);
    text.bold = node.boolean("bold", text.bold);
    if (auto color = node.find("color")) text.color = readColor(*color);
    if (auto align = node.find("align")) {
        text.align = align->string();
        if (text.align != "left" && text.align != "center" && text.align != "right")
            align->fail("expected \"left\", \"center\" or \"right\"");
    }
    if (auto width = node.find("width")) text.width = positive(*width);
    if (auto spacing = node.find("lineSpacing")) text.lineSpacing = positive(*spacing);
    if (auto height = node.find("height")) text.height = positive(*height);
    return text;
}

}  // namespace

ReadSymbol readSymbol(const JsonNode& node) {
    node.expectObject({"id", "class", "base", "art", "text", "frames", "labels", "stops", "layers"});
    ReadSymbol out;
    SymbolDef& def = out.def;
    def.id = node["id"].name();
    def.sourceFile = node.file();
    def.sourcePlace = node.pointer();

    bool isClip = node.has("frames") || node.has("labels") || node.has("stops") || node.has("layers");
    // Clip keys count once together, so "frames" with "layers" is one kind, while "art" with
    // "layers" makes 2 and is refused.
    int kinds = node.has("art") + node.has("text") + isClip;
    if (kinds == 0) node.fail("symbol \"" + def.id + "\" needs one of \"art\", \"text\" or \"layers\"");
    if (kinds > 1)
        node.fail("symbol \"" + def.id +
                  "\" is more than one kind: it takes only one of \"art\", \"text\" or clip keys "
                  "(\"frames\", \"labels\", \"stops\", \"layers\")");
    // The error is placed at the offending key, not at the symbol.
    if (!isClip)
        for (const char* key : {"class", "base"})
            if (auto n = node.find(key)) n->fail("only clip symbols take a class");
    if (auto cls = node.find("class")) def.className = cls->name();
    if (auto base = node.find("base")) def.baseClass = base->name();

    // Exactly one kind is left by now, so the final branch can only be a clip.
    if (auto art = node.find("art")) {
        def.kind = SymbolDef::Kind::Art;
        def.art = readArt(*art);
    } else if (auto text = node.find("text")) {
        def.kind = SymbolDef::Kind::Text;
        def.text = readText(*text);
    } else {
        readClip(node, def, out.placed);
    }
    return out;
}

}  // namespace engine
