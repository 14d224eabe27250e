#include "book/needs/ContentNeeds.hpp"


#include "book/services/Languages.hpp"

namespace book {

namespace {

const std::vector<std::string> textLayers(Languages::layerNames.begin(), Languages::layerNames.end());

void needTextLayers(SymbolNeeds& s, const std::vector<std::string>& labels) {
    for (const auto& layer : textLayers) {
        s.children.emplace_back(layer, 1);
        s.childLabels[layer] = labels;
    }
}

std::string twoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// What story 1's pages look up beyond the template: their actors, zones and
// pictures, and the frames the code shows on them.
struct PageLookups {
    std::vector<std::string> children;
    std::map<std::string, int> frames = {};
    bool hasA2 = false;
};

const std::map<std::string, PageLookups>& storyOneLookups() {
    static const std::map<std::string, PageLookups> pages = {
        {"page01",
         {{"ACTlumoPage01", "ACTlumo02Page01_img", "ACTlumo02Page01_lumoNormal", "ACTfondHist01Page01"},
          {{"ACTlumo02Page01_img", 2}, {"ACTfondHist01Page01", 2}},
          true}},
        {"page02",
         {{"ACTlumoPage02_persoDrag", "ACThitTestEcureuil", "ACTecureuilHist01Page02_ecureuilTriste",
           "ACTecureuilHist01Page02_ecureuilContent", "ACTecureuilHist01Page02_img", "ACTlumo02Page02_lumoContent",
           "ACTlumoVolePage02", "ACTtreePage02_arbre", "ACTtreePage02_img"},
          {{"ACTlumoPage02_persoDrag", 2}, {"ACTlumoVolePage02", 2}},
          true}},
        {"page03",
         {{"herbeFull", "herbes", "maskXray", "xRayEyes", "ACTdoudou", "lumoYeuxRouge01Hist01Page03",
           "lumoYeuxRouge02Hist01Page03", "goutte03Page03", "goutte04Page03", "ACTlapinHist01Page03_lapinTriste",
           "ACTlapinHist01Page03_lapinContent", "ACTlapinHist01Page03_img", "ACTlumoHist01Page03_lumoNormal",
           "ACTlumoHist01Page03_img", "ACTherbeNormalHist01Page03_feuilles"},
          {{"ACTlapinHist01Page03_img", 2}, {"ACTlumoHist01Page03_img", 2}}}},
        {"page04",
         {{"ACTsourisHist01Page04", "ACTsouris2Hist01Page04_souris", "ACTmeubleHist01Page04_table",
           "ACTmeubleHist01Page04_img", "ACTlumoHist01Page04_lumoNormal", "ACTlumoHist01Page04_lumoMecontent",
           "ACTlumoHist01Page04_img", "ACTrenardHist01Page04_renardMecontent", "ACTrenardHist01Page04_renardContent",
           "ACTrenardHist01Page04_img"},
          {{"ACTlumoHist01Page04_img", 2}, {"ACTrenardHist01Page04_img", 2}}}},
        {"page05",
         {{"ACTlumoEtCochon", "zone01", "stopDragZone", "ACTlumoHist01Page05_lumoNormal", "ACTlumoHist01Page05_img",
           "ACTcochonHist01Page05_cochonContent", "ACTcochonHist01Page05_img", "ACTfrigo_panier", "ACTfrigo_img"}}},
        {"page06",
         {{"ACTlumoVentreHist01Page06", "ACTlumoHist01Page06_lumoMecontent", "ACTlumoHist01Page06_img",
           "ACTcochonHist01Page06_cochonEtonne", "ACTcochonHist01Page06_cochonContent", "ACTcochonHist01Page06_img",
           "ACTfrigoHist01Page06_panier", "ACTfrigoHist01Page06_img"},
          {{"ACTlumoHist01Page06_img", 2}, {"ACTcochonHist01Page06_img", 2}}}},
        {"page07",
         {{"ACTfrigoPage07", "ACTcochonHist01Page07_img", "ACTcochonHist01Page07_cochonContent",
           "ACTcochonHist01Page07_cochonEtonne", "ACTlumoHist01Page07_lumoMecontent", "ACTlumoHist01Page07_img",
           "ACTlumo2Hist01Page07_lumoTriste", "ACTlumo2Hist01Page07_img", "magieAnim"},
          {{"ACTfrigoPage07", 12}, {"ACTcochonHist01Page07_img", 2}},
          true}},
        {"page08",
         {{"ACThitTestCochonHist01Page08", "ACThitTestLumoHist01Page08", "ACTcochonHist01Page08_cochonMecontent",
           "ACTcochonHist01Page08_cochonContent", "ACTcochonHist01Page08_img", "ACTlumoHist01Page08_lumoMecontent",
           "ACTlumoHist01Page08_lumoContent", "ACTlumoHist01Page08_img", "ACTfrigoHist01Page08_panier",
           "ACTfrigoHist01Page08_img"},
          {{"ACTcochonHist01Page08_img", 47}, {"ACTlumoHist01Page08_img", 53}}}},
    };
    return pages;
}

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

// Page 7 makes its falling items from this symbol, by class.
SymbolNeeds dropedItems() {
    SymbolNeeds s{.className = "DropedItems", .minFrames = 10};
    return s;
}

SymbolNeeds rootScene() {
    SymbolNeeds s{.className = "RootScene", .minFrames = 101};
    s.labels = {"mainMenu", "histoire001", "histoire002", "histoire003", "histoire004", "histoire005", "option"};
    s.children = {{"logoClip", 1},        {"homeBtn", 11},         {"option", 11},          {"optionClip", 11},
                  {"menuPubPHP", 11},     {"histoire001Clip", 21}, {"histoire002Clip", 31}, {"histoire003Clip", 41},
                  {"histoire004Clip", 51}, {"histoire005Clip", 61}};
    for (int story = 0; story < 5; ++story) {
        s.children.emplace_back("nextBtn", 21 + 10 * story);
        s.children.emplace_back("prevBtn", 21 + 10 * story);
    }
    s.childClasses = {{"optionClip", "optionClip"}};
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
    for (const char* who : {"lumo", "ecureuil", "lapin", "cochon", "renard"}) {
        const std::string actor = std::string("ACT") + who + "MainMenu";
        s.children.emplace_back(actor, 1);
        s.children.emplace_back(actor + "_img", 1);
        s.childFrames[actor + "_img"] = 7;
    }
    s.childFrames["starWin"] = 2;
    needTextLayers(s, {});
    for (const auto& layer : textLayers) s.childFrames[layer] = 2;
    return s;
}

SymbolNeeds optionPanel() {
    SymbolNeeds s{.className = "optionClip"};
    s.children = {{"fond", 1}, {"txt", 1}};
    for (const char* code : {"FR", "EN", "DE", "ES", "IT", "JA", "KO", "ZH"}) {
        const std::string button = std::string("language") + code + "_MainOnglets";
        s.children.emplace_back(button, 1);
        s.childClasses[button] = std::string("language") + code;
    }
    return s;
}

// The page classes of each story, in the order of their story clip's frames.
std::vector<std::vector<std::string>> pageClasses() {
    std::vector<std::vector<std::string>> stories(5);
    for (int p = 1; p <= 8; ++p) stories[0].push_back("page" + twoDigits(p));
    for (int story = 2; story <= 5; ++story)
        for (int p = 1; p <= 6; ++p) stories[story - 1].push_back("hist" + twoDigits(story) + "Page" + twoDigits(p));
    stories[3].insert(stories[3].begin() + 1, "hist04Page01C_D");
    return stories;
}

std::vector<SymbolNeeds> pages() {
    std::vector<SymbolNeeds> out;
    const auto stories = pageClasses();
    for (size_t story = 0; story < stories.size(); ++story) {
        for (size_t index = 0; index < stories[story].size(); ++index) {
            const std::string& cls = stories[story][index];
            SymbolNeeds s{.className = cls};
            // The second clip of story 4's first page has its own two states.
            const bool secondClip = cls == "hist04Page01C_D";
            const int page = secondClip ? 1 : static_cast<int>(story == 3 && index > 0 ? index : index + 1);
            const std::string stem = "histoire" + twoDigits(static_cast<int>(story) + 1);
            const std::string state = stem + "page" + twoDigits(page);
            std::vector<std::string> labels = secondClip ? std::vector<std::string>{stem + "page01_C", stem + "Page01_D"}
                                                         : std::vector<std::string>{state + "_A", state + "_B"};
            // The template's star and arrow hint, on every page.
            s.children.emplace_back("starWin", 1);
            s.children.emplace_back("next_arrow_indication", 1);
            s.childFrames["starWin"] = 2;
            s.childLabels["next_arrow_indication"] = {"arrow_indication"};
            if (auto own = storyOneLookups().find(cls); own != storyOneLookups().end()) {
                for (const auto& name : own->second.children) s.children.emplace_back(name, 1);
                for (const auto& [name, frames] : own->second.frames) s.childFrames[name] = frames;
                if (own->second.hasA2) labels.push_back(state + "_A2");
            }
            needTextLayers(s, labels);
            out.push_back(std::move(s));
        }
    }
    return out;
}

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
#define LUMO_SOUND(entry, suffix, file) files.push_back(file);
#define LUMO_SOUND_LOGGED LUMO_SOUND
#include "book/services/soundLumoV06Entries.inc"
#undef LUMO_SOUND_LOGGED
#undef LUMO_SOUND
    files.push_back("soundAS/erreur2.mp3");
    files.push_back("AS/soundAS/MAIN/onglets.mp3");
    return files;
}

}  // namespace

const ContentNeeds& contentNeeds() {
    static const ContentNeeds needs = [] {
        ContentNeeds n;
        n.book = {rootScene(), mainMenu(), optionPanel(), bonusScreen(), bonusBoard(), dropedItems(), promoPage(),
                  parentalGate()};
        for (auto& page : pages()) n.book.push_back(std::move(page));
        n.quitScene = {quitScene()};
        n.quitSceneName = "quit-50fps";
        n.soundFiles = soundFiles();
        return n;
    }();
    return needs;
}

}  // namespace book
