/*
 * Keeps fonts as harfbuzz objects, read from files and looked up by family and weight. Adding
 * appends a face, and lookup scans the faces in that order, so the order of adding settles which
 * of several matching faces is used.
 */
#include "engine/text/FontBook.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

bool sameFamily(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

FontBook& FontBook::shared() {
    static FontBook book;
    return book;
}

FontBook::~FontBook() {
    for (auto& face : faces_) hb_font_destroy(face->font);
}

bool FontBook::add(std::string family, bool bold, const std::string& path) {
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) return false;
    hb_face_t* hbFace = hb_face_create(blob, 0);
    // The face keeps its own reference to the blob, as the font later does to the face.
    hb_blob_destroy(blob);
    const unsigned upem = hb_face_get_upem(hbFace);
    // Unreadable data still yields a face object, but one without glyphs.
    if (hb_face_get_glyph_count(hbFace) == 0) {
        hb_face_destroy(hbFace);
        return false;
    }
    auto face = std::make_unique<Face>();
    face->family = std::move(family);
    face->bold = bold;
    face->font = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    hb_font_set_scale(face->font, int(upem), int(upem));
    face->unitsPerEm = upem;
    faces_.push_back(std::move(face));
    return true;
}

const FontBook::Face* FontBook::find(std::string_view family, bool bold) const {
    const Face* found = nullptr;
    for (const auto& face : faces_) {
        if (!sameFamily(face->family, family)) continue;
        // The exact weight wins at once; otherwise the family's first face stands in, so bold
        // falls back to regular.
        if (face->bold == bold) return face.get();
        if (!found) found = face.get();
    }
    return found;
}

}  // namespace engine
