/*
 * Turns JSON content files into one Library, or throws a ContentError at the first fault. Files
 * are parsed and their symbols read in worker tasks, which keep an exception beside the symbols
 * read before it. One LibraryBuilder then takes the results in file order on the calling thread,
 * where clashes between files are found. References to symbols and strings may point to a file
 * read later, so they wait for finish, which has to come after the last file. The text loader goes
 * through the same builder without the workers.
 */
#include "engine/content/ContentLoader.hpp"

#include <algorithm>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "engine/content/JsonNode.hpp"
#include "engine/content/SymbolReader.hpp"
#include "engine/core/FreeMemory.hpp"
#include "engine/core/SideBySide.hpp"

namespace engine {

namespace {

// Where something was defined, for checks made after every file is read and
// for messages that name both places of a clash.
struct Origin {
    std::string file;
    std::string place;

    std::string text() const { return file + " at " + place; }
};

// A content file parsed and its symbols read, on a worker thread: the
// symbols in file order up to the first fault, and that fault.
struct ReadFile {
    std::string file;
    Json doc;
    std::vector<ReadSymbol> symbols;
    std::exception_ptr fault;
};

// How deep clips may be placed inside each other.
constexpr size_t kMaxNesting = 256;

// Symbols in one go for a worker; a large file is shared among several.
constexpr size_t kSymbolsPerWorker = 150;

struct ReadSymbols {
    std::vector<ReadSymbol> symbols;
    std::exception_ptr fault;
};

// Reads the nodes from first up to but not including last. An exception is kept with the symbols
// read before it, so the caller can still use those in order.
ReadSymbols readSymbols(const std::vector<JsonNode>& nodes, size_t first, size_t last) {
    ReadSymbols out;
    try {
        for (size_t i = first; i < last; ++i) out.symbols.push_back(readSymbol(nodes[i]));
    } catch (...) {
        out.fault = std::current_exception();
    }
    return out;
}

std::string readFile(const std::filesystem::path& file);

std::unique_ptr<ReadFile> readContentFile(const std::filesystem::path& path) {
    auto read = std::make_unique<ReadFile>();
    read->file = path.string();
    try {
        read->doc = parseJson(readFile(path), read->file);
        JsonNode root(read->doc, read->file, "");
        root.expectObject({"symbols", "strings", "root"});
        auto symbols = root.find("symbols");
        if (!symbols) return read;
        std::vector<JsonNode> nodes = symbols->elements();
        std::vector<std::future<ReadSymbols>> parts;
        // This task keeps the first 150 nodes for itself: with 400, the others get 150 to 299 and
        // 300 to 399. The nodes are passed by reference, so they have to outlive the futures in
        // parts, which is declared after them and destroyed first.
        for (size_t first = kSymbolsPerWorker; first < nodes.size(); first += kSymbolsPerWorker)
            parts.push_back(std::async(kSideBySide, readSymbols, std::cref(nodes), first,
                                       std::min(nodes.size(), first + kSymbolsPerWorker)));
        std::vector<ReadSymbols> done;
        done.push_back(readSymbols(nodes, 0, std::min(nodes.size(), kSymbolsPerWorker)));
        for (auto& part : parts) done.push_back(part.get());
        // Joins the pieces in file order and stops at the first fault, dropping symbols that later
        // pieces read, since a single pass through the file would not have reached them.
        for (auto& part : done) {
            for (auto& symbol : part.symbols) read->symbols.push_back(std::move(symbol));
            if (part.fault) {
                read->fault = part.fault;
                break;
            }
        }
    } catch (...) {
        read->fault = std::current_exception();
    }
    return read;
}

class LibraryBuilder {
public:
    // Symbols are read and added one by one, so an id clash in an early symbol comes before a read
    // fault in a later one; addRead keeps that order.
    void addFile(std::string_view text, const std::string& file) {
        Json doc = parseJson(text, file);
        JsonNode root(doc, file, "");
        root.expectObject({"symbols", "strings", "root"});
        if (auto nodes = root.find("symbols"))
            for (const JsonNode& s : nodes->elements()) addSymbol(s, readSymbol(s));
        addRest(root, file);
    }

    // Takes a file read on a worker; its fault, if any, comes where it would
    // have come had the file been read here.
    void addRead(ReadFile& read) {
        JsonNode root(read.doc, read.file, "");
        // A file that failed to parse has a null doc, on which find would report the wrong fault;
        // with no symbols read the lookup is skipped and the stored fault comes out below.
        if (!read.symbols.empty()) {
            std::vector<JsonNode> elements = root.find("symbols")->elements();
            for (size_t i = 0; i < read.symbols.size(); ++i) addSymbol(elements[i], std::move(read.symbols[i]));
        }
        if (read.fault) std::rethrow_exception(read.fault);
        addRest(root, read.file);
    }

    void addRest(const JsonNode& root, const std::string& file) {
        if (auto strings = root.find("strings")) addStrings(*strings);
        if (auto id = root.find("root")) {
            // One root is allowed for the whole library, so a second file that names one fails
            // even when it names the same symbol.
            if (rootOrigin_)
                id->fail("the root is already set to \"" + library_->rootSymbol() + "\" by " + rootOrigin_->file);
            library_->setRootSymbol(id->name());
            rootOrigin_ = {file, id->pointer()};
        }
    }

    std::shared_ptr<Library> finish() {
        if (!library_->rootSymbol().empty() && !library_->find(library_->rootSymbol()))
            fail(*rootOrigin_, "no symbol \"" + library_->rootSymbol() + "\" for the root");
        // Goes by order_ rather than the map, so that faults come in reading order, not in id
        // order.
        for (const std::string& id : order_) {
            const Entry& entry = entries_.at(id);
            for (const SymbolRef& ref : entry.placed)
                if (!library_->find(ref.target))
                    fail({entry.origin.file, ref.place}, "no symbol \"" + ref.target + "\" in the library");
            checkText(*library_->find(id), entry.origin);
        }
        // Comes after the loop above, since the walk looks up each placed symbol in entries_ and
        // relies on finding it.
        for (const std::string& id : order_) checkNotRecursive(id);
        return library_;
    }

private:
    struct Entry {
        Origin origin;
        std::vector<SymbolRef> placed;
    };

    [[noreturn]] static void fail(const Origin& origin, const std::string& message) {
        throw ContentError(origin.file, origin.place, message);
    }

    void addSymbol(const JsonNode& node, ReadSymbol read) {
        const SymbolDef& def = read.def;
        if (library_->find(def.id))
            node["id"].fail("symbol id \"" + def.id + "\" is already defined in " + entries_.at(def.id).origin.text());
        if (const SymbolDef* other = def.className.empty() ? nullptr : library_->findByClass(def.className))
            node["class"].fail("class \"" + def.className + "\" is already the class of symbol \"" + other->id +
                               "\" in " + entries_.at(other->id).origin.text());
        order_.push_back(def.id);
        entries_[def.id] = {{node.file(), node.pointer()}, std::move(read.placed)};
        // def refers into read, so this move has to come after the last use of def.
        library_->add(std::move(read.def));
    }

    void addStrings(const JsonNode& node) {
        for (const auto& [key, row] : node.members()) {
            if (key.empty()) row.fail("a string key needs a name");
            for (const auto& [language, text] : row.members()) {
                if (language.empty()) text.fail("a language code needs a name");
                // The pair of key and language has to be unique, so one file may give a key in
                // English and another the same key in French. On a clash the first origin stays in
                // the map for the message.
                auto [it, added] = stringOrigins_.try_emplace({key, language}, Origin{text.file(), text.pointer()});
                if (!added)
                    text.fail("the \"" + language + "\" text of \"" + key + "\" is already defined in " +
                              it->second.text());
                library_->strings().set(key, language, text.string());
            }
        }
    }

    void checkText(const SymbolDef& def, const Origin& origin) const {
        if (!def.text) return;
        const TextDef& t = *def.text;
        // Tells an unknown key apart from a key that lacks this one language, so that the error
        // points at string or at lang.
        if (!library_->strings().hasKey(t.stringKey))
            fail({origin.file, origin.place + "/text/string"},
                 "no string \"" + t.stringKey + "\" in the translation tables");
        if (!library_->strings().find(t.stringKey, t.language))
            fail({origin.file, origin.place + "/text/lang"},
                 "string \"" + t.stringKey + "\" has no \"" + t.language + "\" text");
    }

    // Depth-first walk of what each clip shows, on a stack of its own so
    // that deep content cannot exhaust the thread's: a symbol met again while
    // it is still being walked contains itself, and a clip placed deeper
    // than kMaxNesting would be too deep to make and draw. Each symbol is
    // walked once; what it holds is then known by its height.
    void checkNotRecursive(const std::string& id) {
        struct Step {
            // Points into order_ or at a key of entries_, neither of which changes during the
            // walk.
            const std::string* id;
            const Entry* entry;
            size_t next = 0;
            size_t height = 1;  // levels of clips from this one down, itself included
        };
        if (heights_.count(id)) return;
        std::vector<Step> path;
        auto open = [&](const std::string& symbol) {
            onPath_.emplace(symbol, path.size());
            path.push_back({&symbol, &entries_.at(symbol)});
        };
        auto tooDeep = [&](const Origin& at, const std::string& target) {
            fail(at, "clips nest more than " + std::to_string(kMaxNesting) + " deep: \"" + target +
                         "\" placed here goes deeper under \"" + *path.front().id + "\"");
        };
        open(id);
        while (!path.empty()) {
            Step& top = path.back();
            // All that this symbol places has been walked, so its height is final. If A places B
            // and B places C, they close as C with 1, B with 2 and A with 3.
            if (top.next == top.entry->placed.size()) {
                const size_t height = top.height;
                onPath_.erase(*top.id);
                heights_.emplace(*top.id, height);
                path.pop_back();
                if (!path.empty()) path.back().height = std::max(path.back().height, height + 1);
                continue;
            }
            // next moves on before open pushes a step, which may move the path's storage and leave
            // top dangling.
            const SymbolRef& ref = top.entry->placed[top.next++];
            const Origin at{top.entry->origin.file, ref.place};
            if (auto known = heights_.find(ref.target); known != heights_.end()) {
                // With 200 clips open, a walked symbol of height 56 just fits in 256 and one of 57
                // does not.
                if (path.size() + known->second > kMaxNesting) tooDeep(at, ref.target);
                top.height = std::max(top.height, known->second + 1);
                continue;
            }
            if (auto on = onPath_.find(ref.target); on != onPath_.end()) {
                std::string chain;
                // Starts where the repeated symbol was opened: with A, B and C open and C placing
                // B, the chain reads B > C > B.
                for (size_t i = on->second; i < path.size(); ++i) chain += "\"" + *path[i].id + "\" > ";
                fail(at, "symbol \"" + ref.target + "\" contains itself: " + chain + "\"" + ref.target + "\"");
            }
            if (path.size() == kMaxNesting) tooDeep(at, ref.target);
            open(entries_.find(ref.target)->first);
        }
    }

    std::shared_ptr<Library> library_ = std::make_shared<Library>();
    std::vector<std::string> order_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::map<std::pair<std::string, std::string>, Origin> stringOrigins_;
    std::optional<Origin> rootOrigin_;
    std::map<std::string, size_t, std::less<>> onPath_;  // symbols being walked, by depth
    std::map<std::string, size_t, std::less<>> heights_;  // of the symbols walked
};

// A missing path and a folder give the same error. Reading as binary makes the size on disk match
// the bytes read. An empty file comes back as an empty string and is left for the parser to
// refuse.
std::string readFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(file.string(), "", "not a readable file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "", "cannot open the file");
    std::string text;
    text.resize(static_cast<size_t>(std::filesystem::file_size(file, ec)));
    if (ec || !in.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw ContentError(file.string(), "", "cannot read the file");
    return text;
}

}  // namespace

std::shared_ptr<Library> loadLibraryFiles(const std::vector<std::filesystem::path>& files) {
    // Files are parsed and their symbols read side by side, which is most of
    // the work, and then taken in the order given, so faults come in that
    // order too.
    LibraryBuilder builder;
    {
        std::vector<std::future<std::unique_ptr<ReadFile>>> read;
        for (const auto& file : files) read.push_back(std::async(kSideBySide, readContentFile, file));
        // get() waits for the files in the order given, and each parsed file is freed as soon as
        // the builder has taken it.
        for (auto& file : read) builder.addRead(*file.get());
    }
    // The parsed files were held by the workers' own heaps, which would keep
    // that memory for good: give it back.
    returnFreeMemory();
    return builder.finish();
}

std::shared_ptr<Library> loadLibrary(const std::filesystem::path& dir) {
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) throw ContentError(dir.string(), "", "not a folder");
    std::vector<std::filesystem::path> files;
    std::filesystem::recursive_directory_iterator it(dir, ec), end;
    // Matches the extension exactly, so a file ending in .JSON is passed over. A folder with no
    // match gives an empty library, not an error.
    for (; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json" && it->is_regular_file(ec)) files.push_back(it->path());
    if (ec) throw ContentError(dir.string(), "", "cannot list the folder: " + ec.message());
    // Folders are listed in no fixed order; sorting keeps the reading order, and so which side of
    // a clash is reported, the same from run to run.
    std::sort(files.begin(), files.end());
    return loadLibraryFiles(files);
}

std::shared_ptr<Library> loadScenePackage(const std::filesystem::path& dir) {
    auto library = loadLibrary(dir);
    // finish has already checked that a named root exists, so an empty name is the one case left.
    if (library->rootSymbol().empty())
        throw ContentError(dir.string(), "", "no file of the scene package names its top-level symbol with \"root\"");
    return library;
}

std::shared_ptr<Library> loadLibraryText(std::string_view json, const std::string& name) {
    LibraryBuilder builder;
    builder.addFile(json, name);
    return builder.finish();
}

void checkBaseClasses(const Library& library, const ClassRegistry& registry) {
    // An empty base is allowed and passed over. The place is rebuilt from what the symbol
    // definition carries, as the parsed JSON is not at hand here.
    for (const auto& [id, def] : library.symbols())
        if (!def.baseClass.empty() && !registry.has(def.baseClass))
            throw ContentError(def.sourceFile, def.sourcePlace + "/base",
                               "base class \"" + def.baseClass + "\" of symbol \"" + id +
                                   "\" is not a class of the application");
}

}  // namespace engine
