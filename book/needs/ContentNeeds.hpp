#pragma once

#include <map>
#include <string>
#include <vector>

namespace book {

// What the book's code looks up in one authored symbol.
struct SymbolNeeds {
    std::string className;               // the symbol is found by its class
    int minFrames = 1;                   // frames the code shows by number
    std::vector<std::string> labels = {};  // frame labels the code goes to
    // Children by instance name, each on a frame (0: on any frame).
    std::vector<std::pair<std::string, int>> children = {};
    // Children that must be made from a symbol of a given class.
    std::map<std::string, std::string> childClasses = {};
    // Children that must have at least this many frames (pose clips, animations).
    std::map<std::string, int> childFrames = {};
    // Children that must carry these labels (text layers, hint animations).
    std::map<std::string, std::vector<std::string>> childLabels = {};
};

// Everything the book's code relies on in its content.
struct ContentNeeds {
    std::vector<SymbolNeeds> book;        // in <assets>/book
    std::vector<SymbolNeeds> quitScene;   // in the quit scene package
    std::string quitSceneName;            // its folder under <assets>/scenes
    std::vector<std::string> soundFiles;  // paths under <assets> the code plays
};

const ContentNeeds& contentNeeds();

}  // namespace book
