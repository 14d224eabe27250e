#pragma once

#include <hb.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The font files a build without a system font service draws its text with,
// by family name; the process's own, as a system's fonts are.
//
//     FontBook::shared().add("Comic Neue", false, "fonts/ComicNeue-Regular.otf");
class FontBook {
public:
    struct Face {
        std::string family;
        bool bold = false;
        hb_font_t* font = nullptr;  // at a scale of one unit a font unit
        double unitsPerEm = 1000;
    };

    static FontBook& shared();

    FontBook() = default;
    ~FontBook();
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    // False, and nothing added, when the file cannot be read as a font.
    bool add(std::string family, bool bold, const std::string& path);
    // The face of a family (of any case) nearest the weight asked for.
    const Face* find(std::string_view family, bool bold) const;
    // Every face, in the order added: the last resort for a character that
    // the families asked for lack.
    const std::vector<std::unique_ptr<Face>>& faces() const { return faces_; }

private:
    std::vector<std::unique_ptr<Face>> faces_;
};

}  // namespace engine
