// The book in a browser page: the content and fonts come in the page's file
// system (/assets, /fonts), the sounds by URL beside the page.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "backends/web/WebBackend.hpp"
#include "book/Book.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/text/FontBook.hpp"

namespace {

// fonts.txt: one font a line, "family<TAB>bold|regular<TAB>file".
void addFonts(const std::string& folder, engine::Runtime& runtime) {
    std::ifstream list(folder + "/fonts.txt");
    if (!list) runtime.log("no fonts: " + folder + "/fonts.txt is missing");
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream fields(line);
        std::string family, weight, file;
        if (!std::getline(fields, family, '\t') || !std::getline(fields, weight, '\t') || !std::getline(fields, file))
            continue;
        if (!engine::FontBook::shared().add(family, weight == "bold", folder + "/" + file))
            runtime.log("cannot read the font " + folder + "/" + file);
    }
}

std::unique_ptr<web::WebBackend> page;
std::shared_ptr<book::Book> theBook;

}  // namespace

int main() {
    web::WebOptions options;
    try {
        page = std::make_unique<web::WebBackend>(options, [&options](engine::Runtime& runtime) {
            addFonts("/fonts", runtime);
            theBook = std::make_shared<book::Book>(runtime, options.assetRoot);
        });
    } catch (const engine::ContentError& e) {
        std::fprintf(stderr, "the book's content is broken: %s\n", e.what());
        return 1;
    }
    // The page's thread goes back to the browser; the book lives on in it.
    page->run();
    return 0;
}
