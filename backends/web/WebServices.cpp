/*
 * Passes engine requests to short scripts in the page, which read strings and bytes straight from
 * the module's memory while the call lasts.
 */
#include "backends/web/WebServices.hpp"

#include <emscripten.h>

#include "backends/common/LanguageCode.hpp"
#include "engine/raster/BitmapData.hpp"

// A browser that reports no language counts as "en". The text is cut to fit size, its terminator
// included.
EM_JS(void, lumo_browser_language, (char* out, int size), {
    stringToUTF8(navigator.language || "en", out, size);
});

EM_JS(void, lumo_open_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

// The slice copies the PNG out of the module's memory, so the caller may free it on return. The
// object URL outlives the click by a minute because the browser may read it later.
EM_JS(void, lumo_download, (const unsigned char* bytes, int length, const char* name), {
    const blob = new Blob([HEAPU8.slice(bytes, bytes + length)], {type: "image/png"});
    const link = document.createElement("a");
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
});

EM_JS(void, lumo_console, (const char* text), {
    console.debug(UTF8ToString(text));
});

namespace web {

std::string WebDevice::languageCode() const {
    char tag[64] = {};
    lumo_browser_language(tag, int(sizeof tag));
    return backends::languageCode(tag, "");
}

void WebBrowser::openChecked(const std::string& url) { lumo_open_tab(url.c_str()); }

bool DownloadPhotos::add(const engine::BitmapData& picture) {
    const std::vector<unsigned char> png = picture.encodePng();
    if (png.empty()) return false;
    // With the prefix "book" the names run book-1.png, book-2.png. A picture that fails to encode
    // has already returned, so it uses up no number.
    const std::string name = prefix_ + "-" + std::to_string(++taken_) + ".png";
    lumo_download(png.data(), int(png.size()), name.c_str());
    return true;
}

void ConsoleLog::line(const std::string& text) { lumo_console(text.c_str()); }

}  // namespace web
