/*
 * Builds the list of symbols, children, frames, labels and sounds that the book's code looks up.
 * The fixed screens are written out by hand, one function for each symbol, while the story pages
 * are created through the class registry and asked what they look up. The parts are put together
 * on the first call of contentNeeds(), and later calls return the same object. The page classes
 * must be registered before that first call, or it throws.
 */
#include "book/needs/ContentNeeds.hpp"

#include <stdexcept>

#include "book/Book.hpp"
#include "book/services/Languages.hpp"
#include "book/stories/StoryPage.hpp"
#include "engine/timeline/ClassRegistry.hpp"

namespace book {

namespace {

const std::vector<std::string> textLayers(Languages::layerNames.begin(), Languages::layerNames.end());

// Asks for each text layer on frame 1 with all the given labels. An empty list asks only that the
// layer is there.
void needTextLayers(SymbolNeeds& s, const std::vector<std::string>& labels) {
    for (const auto& layer : textLayers) {
        s.children.emplace_back(layer, 1);
        // An assignment, so labels set for the layer before this call are replaced.
        s.childLabels[layer] = labels;
    }
}

// 7 gives "07" and 12 gives "12".
std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The more-apps page and the gate it makes by class.
SymbolNeeds promoPage() {
    SymbolNeeds s{.className = "menuPubPHP"};
    s.children = {{"BTNclose", 1}};
    return s;
}

SymbolNeeds parentalGate() {
    SymbolNeeds s{.className = "parentalControl"};
    s.children = {{"questionTxt", 1}, {"opt1", 1}, {"opt2", 1}, {"opt3", 1}};
    return s;
}

SymbolNeeds rootScene() {
    SymbolNeeds s{.className = "RootScene", .minFrames = 101};
    s.labels = {"mainMenu", "histoire001", "histoire002", "histoire003", "histoire004", "histoire005", "option"};
    // The number is the root frame on which the child must stand. The story clips are ten frames
    // apart, from 21 for the first to 61 for the fifth.
    s.children = {{"logoClip", 1},        {"homeBtn", 11},         {"option", 11},          {"optionClip", 11},
                  {"menuPubPHP", 11},     {"histoire001Clip", 21}, {"histoire002Clip", 31}, {"histoire003Clip", 41},
                  {"histoire004Clip", 51}, {"histoire005Clip", 61}};
    // story counts from 0, so story 4 asks for both arrows on frame 61, where histoire005Clip
    // stands. The same name comes back with other frames, which a list of pairs can hold and a map
    // by name could not.
    for (int story = 0; story < 5; ++story) {
        s.children.emplace_back("nextBtn", 21 + 10 * story);
        s.children.emplace_back("prevBtn", 21 + 10 * story);
    }
    s.childClasses = {{"optionClip", "optionClip"}};
    // These match the number of classes that pageClasses() lists for each story: 8, 6, 6, 7 and 6.
    // A page added there needs a frame here.
    s.childFrames = {{"histoire001Clip", 8}, {"histoire002Clip", 6}, {"histoire003Clip", 6},
                     {"histoire004Clip", 7}, {"histoire005Clip", 6}};
    s.childLabels = {{"logoClip", {"stop_logo"}}};
    return s;
}

SymbolNeeds mainMenu() {
    SymbolNeeds s{.className = "mainMenuClip"};
    s.children = {{"titre", 1}, {"starWin", 1}, {"Bonus_MainDebutBonus", 1}};
    for (int story = 1; story <= 5; ++story)
        s.children.emplace_back("Histoire00" + std::to_string(story) + "_MainDebutChapitre", 1);
    // Each animal needs two children: "lumo" gives "ACTlumoMainMenu" and "ACTlumoMainMenu_img",
    // the second with at least 7 frames.
    for (const char* who : {"lumo", "ecureuil", "lapin", "cochon", "renard"}) {
        const std::string actor = std::string("ACT") + who + "MainMenu";
        s.children.emplace_back(actor, 1);
        s.children.emplace_back(actor + "_img", 1);
        s.childFrames[actor + "_img"] = 7;
    }
    s.childFrames["starWin"] = 2;
    // The menu's text layers need no labels, just the two frames asked for below.
    needTextLayers(s, {});
    for (const auto& layer : textLayers) s.childFrames[layer] = 2;
    return s;
}

SymbolNeeds optionPanel() {
    SymbolNeeds s{.className = "optionClip"};
    s.children = {{"fond", 1}, {"txt", 1}};
    // The code gives both the button's name and its class: "FR" asks for "languageFR_MainOnglets"
    // made from class "languageFR".
    for (const char* code : {"FR", "EN", "DE", "ES", "IT", "JA", "KO", "ZH"}) {
        const std::string button = std::string("language") + code + "_MainOnglets";
        s.children.emplace_back(button, 1);
        s.childClasses[button] = std::string("language") + code;
    }
    return s;
}

// The page classes of each story, in the order of their story clip's frames.
std::vector<std::vector<std::string>> pageClasses() {
    // Index 0 is the first story, with "page01" to "page08"; the others follow the pattern
    // "hist02Page01".
    std::vector<std::vector<std::string>> stories(5);
    for (int p = 1; p <= 8; ++p) stories[0].push_back("page" + twoDigits(p));
    for (int story = 2; story <= 5; ++story)
        for (int p = 1; p <= 6; ++p) stories[story - 1].push_back("hist" + twoDigits(story) + "Page" + twoDigits(p));
    // Goes in at index 1, right after "hist04Page01", and makes seven pages of the fourth story.
    stories[3].insert(stories[3].begin() + 1, "hist04Page01C_D");
    return stories;
}

// What a page class declares it looks up, with its text states; the
// symbols it makes by class come as needs of their own.
void addPage(const std::string& cls, const StoryPage& page, ContentNeeds& out) {
    // Each path the page declares must be on frame 1. A frame count of 1, an empty label list and
    // an empty class name ask for nothing more, so they are left out.
    SymbolNeeds s{.className = cls};
    for (const auto& [path, needs] : page.lookups().children) {
        s.children.emplace_back(path, 1);
        if (needs.frames > 1) s.childFrames[path] = needs.frames;
        if (!needs.labels.empty()) s.childLabels[path] = needs.labels;
        if (!needs.className.empty()) s.childClasses[path] = needs.className;
    }
    needTextLayers(s, page.textStates());
    // The entry is moved away here, so it has to be complete by now.
    out.book.push_back(std::move(s));
    for (const auto& made : page.lookups().made)
        out.book.push_back({.className = made.className, .minFrames = made.frames});
    for (const auto& file : page.lookups().soundFiles) out.soundFiles.push_back(file);
}

void addPages(ContentNeeds& out) {
    for (const auto& story : pageClasses())
        for (const std::string& cls : story) {
            // The page is made only to read what it declares and is gone at the end of the turn.
            const auto made = Book::classes().create(cls);
            const auto* page = dynamic_cast<const StoryPage*>(made.get());
            // The cast gives null for no object as well as for one that isn't a StoryPage, so both
            // end here.
            if (!page) throw std::logic_error("the book registers no page class \"" + cls + "\"");
            addPage(cls, *page, out);
        }
}

// "jeuPage01" to "jeuPage06", the labels that the board bonusPage01 moves its parent's text layers
// to; the two sets must agree.
std::vector<std::string> bonusPages() {
    std::vector<std::string> labels;
    for (int drawing = 1; drawing <= 6; ++drawing) labels.push_back("jeuPage" + twoDigits(drawing));
    return labels;
}

SymbolNeeds bonusScreen() {
    SymbolNeeds s{.className = "bonusClip"};
    s.children = {{"bonusPage01", 1}, {"iconeHome", 1}, {"camera", 1}, {"photoshot", 1}, {"rectangleMC", 1}};
    s.childClasses = {{"bonusPage01", "bonusPage01"}};
    // The flash is played from its second frame.
    s.childFrames = {{"photoshot", 2}};
    needTextLayers(s, bonusPages());
    return s;
}

SymbolNeeds bonusBoard() {
    SymbolNeeds s{.className = "bonusPage01"};
    s.children = {{"board", 1}, {"colors", 1}, {"crayon", 1}, {"resetPage", 1}};
    for (int drawing = 1; drawing <= 6; ++drawing) {
        s.children.emplace_back("go" + twoDigits(drawing), 1);
        // frame 2 marks the drawing shown
        s.childFrames["go" + twoDigits(drawing)] = 2;
    }
    // The board is sent to frame drawing + 1 with drawing from 0 to 5, so frame 6 is the last one
    // used.
    s.childFrames["board"] = 6;
    return s;
}

SymbolNeeds quitScene() {
    SymbolNeeds s{.className = "QuitScene"};
    s.children = {{"ACToui", 1}, {"ACTnon", 1}, {"non", 1}};
    for (const char* code : {"FR", "EN", "DE", "ES", "IT", "JA", "KO", "ZH"})
        s.children.emplace_back(std::string("texte") + code, 1);
    s.childFrames["non"] = 2;
    return s;
}

std::vector<std::string> soundFiles() {
    std::vector<std::string> files;
// The included list is made of macro calls; defined this way, each adds its file and drops the
// other two arguments. Logged entries expand to the same thing, so both kinds are gathered.
#define LUMO_SOUND(entry, suffix, file) files.push_back(file);
#define LUMO_SOUND_LOGGED LUMO_SOUND
#include "book/services/soundLumoV06Entries.inc"
#undef LUMO_SOUND_LOGGED
#undef LUMO_SOUND
    files.push_back("AS/soundAS/MAIN/onglets.mp3");
    return files;
}

}  // namespace

const ContentNeeds& contentNeeds() {
    // The lambda runs once, on the first call. If it throws, the static stays unset and the next
    // call tries again.
    static const ContentNeeds needs = [] {
        ContentNeeds n;
        n.book = {rootScene(), mainMenu(), optionPanel(), bonusScreen(), bonusBoard(), promoPage(), parentalGate()};
        n.quitScene = {quitScene()};
        n.quitSceneName = "quit-50fps";
        n.soundFiles = soundFiles();
        // Must come after the assignments to n.book and n.soundFiles: it appends to both, and a
        // later assignment would wipe out what the pages added.
        addPages(n);
        return n;
    }();
    return needs;
}

}  // namespace book
