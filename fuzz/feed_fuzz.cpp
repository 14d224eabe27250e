// The promotion feed: any bytes as the answer to the store build's feed
// request, decoded into its variables and handled by the more-apps page as
// the book does it: pictures asked for and placed, every item pressed and
// its parental gate answered right, so that its link opens or is refused.
// What must always hold: only well-formed web links reach the browser, and
// the debug log gets printable text only.
#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "backends/headless/HeadlessBackend.hpp"
#include "book/Book.hpp"
#include "book/promo/menuPubPHP.hpp"
#include "book/shell/RefsX.hpp"
#include "engine/core/Printable.hpp"
#include "engine/timeline/Clip.hpp"
#include "engine/raster/BitmapData.hpp"
#include "engine/services/Network.hpp"
#include "engine/services/UrlVariables.hpp"
#include "engine/timeline/SymbolContext.hpp"
#include "fuzz/FuzzTarget.hpp"

namespace {

// Answers the feed request with the input, on the next turn as a network would.
class InputFeed : public engine::HttpClient {
public:
    std::string body;
    void get(const std::string&, std::function<void(engine::HttpResponse)> done) override {
        engine::Runtime::current()->post([done, b = body] { done({true, 200, b, {}}); });
    }
};

// Every picture arrives as a small square, unless its URL names none.
class SquarePictures : public engine::ImageLoader {
public:
    void load(const std::string& url, std::int64_t maxPixels,
              std::function<void(std::shared_ptr<engine::BitmapData>)> done) override {
        auto picture = url.empty() || maxPixels < 40 * 40 ? nullptr : std::make_shared<engine::BitmapData>(40, 40, 0xFF3366FFu);
        engine::Runtime::current()->post([done, picture] { done(picture); });
    }
};

// One book, made once and made again now and then, so that what its log and
// browser keep does not pile up over a long run.
struct World {
    std::shared_ptr<InputFeed> feed = std::make_shared<InputFeed>();
    std::unique_ptr<headless::HeadlessBackend> backend;
    std::shared_ptr<book::Book> book;
    int inputs = 0;

    void make() {
        book.reset();
        backend.reset();
        book::RefsX::isANDROID = true;
        headless::HeadlessOptions options;
        options.assetRoot = LUMO_SOURCE_DIR "/assets";
        options.http = feed;
        options.images = std::make_shared<SquarePictures>();
        backend = std::make_unique<headless::HeadlessBackend>(options);
        book = std::make_shared<book::Book>(backend->runtime(), options.assetRoot);
        backend->advanceMs(3000);  // past the logo, onto the main menu
    }
};

engine::Clip* rootScene(engine::Runtime& runtime) {
    const auto& top = runtime.stage().children();
    return top.empty() ? nullptr : dynamic_cast<engine::Clip*>(top.front().get());
}

void tapCentreOf(engine::Runtime& runtime, engine::DisplayObject& o) {
    const engine::Rect box = o.bounds(&runtime.stage());
    const engine::Point centre{box.x + box.width / 2, box.y + box.height / 2};
    runtime.touchBegin(1, centre);
    runtime.touchEnd(1, centre);
}

void checkOutputs(headless::HeadlessBackend& backend, size_t& linesSeen, size_t& linksSeen) {
    const auto& lines = backend.log().lines();
    for (; linesSeen < lines.size(); ++linesSeen)
        for (unsigned char c : lines[linesSeen])
            if (c < 0x20 || c == 0x7F) std::abort();
    const auto& links = backend.browser().opened();
    for (; linksSeen < links.size(); ++linksSeen)
        if (!engine::isWebUrl(links[linksSeen])) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);

    // The decoding alone, and the checks its values meet.
    for (const auto& [name, value] : engine::decodeUrlVariables(body)) {
        for (unsigned char c : engine::printable(value))
            if (c < 0x20 || c == 0x7F) std::abort();
        if (engine::isWebUrl(value) && value.find_first_of(" \"'<>\\") != std::string::npos) std::abort();
        (void)name;
    }

    // The page's handling: a fresh page, as the main menu makes it, requests
    // the feed as it is set up.
    // Never destroyed: the book's objects must not outlive the engine's own
    // process-wide state at exit.
    static World& world = *new World;
    if (world.inputs++ % 500 == 0) world.make();
    auto& backend = *world.backend;
    auto& runtime = backend.runtime();
    size_t linesSeen = backend.log().lines().size(), linksSeen = backend.browser().opened().size();
    world.feed->body = body;
    auto* root = rootScene(runtime);
    auto page = std::dynamic_pointer_cast<book::menuPubPHP>(world.book->symbols().instantiateClass("menuPubPHP"));
    if (!root || !page) std::abort();
    root->addChild(page);
    runtime.drainCues();
    backend.advanceFrames(3);
    std::array<std::string, 11> items = {"banniereLoader"};
    for (int i = 1; i <= 10; ++i) items[static_cast<size_t>(i)] = (i < 10 ? "icone0" : "icone") + std::to_string(i) + "Loader";
    for (const auto& item : items) {
        auto* loader = page->childByName(item);
        if (!loader || !page->Pcontrol) continue;
        tapCentreOf(runtime, *loader);
        if (auto* right = page->Pcontrol->childByName("opt" + std::to_string(page->rnd1))) tapCentreOf(runtime, *right);
        backend.advanceFrames(1);
    }
    root->removeChild(page.get());
    checkOutputs(backend, linesSeen, linksSeen);
    return 0;
}
