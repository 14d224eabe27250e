// The book in a browser page: the content and fonts come in the page's file
// system (/assets, /fonts), the sounds by URL beside the page.
#include <emscripten.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "backends/web/WebBackend.hpp"
#include "book/Book.hpp"
#include "book/shell/RefsX.hpp"
#include "engine/content/ContentError.hpp"
#include "engine/services/Network.hpp"
#include "engine/text/FontBook.hpp"

// A page that hosts the book for a store names the store and its promotion
// server: Module.promotion = {store: "android" or "amazon", host: "https://…/"}.
// The page as built names none, and the promotion page stays parked.
EM_JS(void, lumo_promotion, (char* store, int storeSize, char* host, int hostSize), {
    const promotion = Module.promotion || {};
    stringToUTF8(String(promotion.store || ""), store, storeSize);
    stringToUTF8(String(promotion.host || ""), host, hostSize);
});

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

void choosePromotion(engine::Runtime& runtime) {
    char store[32] = {}, host[1024] = {};
    lumo_promotion(store, int(sizeof store), host, int(sizeof host));
    const std::string chosen = store, server = host;
    if (chosen.empty()) return;
    if (chosen != "android" && chosen != "amazon") {
        runtime.log("the page's promotion names no store this book knows: \"" + chosen + "\"");
        return;
    }
    if (!engine::isWebUrl(server) || !server.ends_with('/')) {
        runtime.log("the page's promotion host is not an http or https address ending in /: \"" + server + "\"");
        return;
    }
    book::RefsX::isANDROID = chosen == "android";
    book::RefsX::isAMAZON = chosen == "amazon";
    book::RefsX::promoHost = server;
}

std::unique_ptr<web::WebBackend> page;
std::shared_ptr<book::Book> theBook;

}  // namespace

int main() {
    web::WebOptions options;
    try {
        page = std::make_unique<web::WebBackend>(options, [&options](engine::Runtime& runtime) {
            addFonts("/fonts", runtime);
            choosePromotion(runtime);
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
