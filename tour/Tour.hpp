#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "tour/Subject.hpp"

namespace engine {
class Clip;
}

namespace tour {

// What a tour may do beside picturing: measure where it pictures, and
// solve a page it pictures so that it is pictured again, solved.
struct Extras {
    // Runs after each picture, with its name ("histoire001-p03-page03").
    std::function<void(const std::string& name)> pictured;
    // Solves the page of class `pageClass` on the subject; false when it
    // has no solution.
    std::function<bool(const std::string& pageClass)> solve;
    // The pictures' size in pixels (0: the stage's).
    int pictureWidth = 0, pictureHeight = 0;
    // Frames the tour stays on each page and screen after picturing it, as
    // a child reading it would, before it moves on (0: at once).
    int readingFrames = 0;
};

// Visits every screen of the root scene (its first frame, every labelled
// frame and every frame where its content changes) and every page of the
// screen's story clip (the root's child "<label>Clip", one page a frame),
// then raises the quit confirmation with Back, and writes one PNG each into
// `outDir`, named by order, screen and page ("05-histoire001-p03-page03.png").
// A page the extras solve is pictured again, solved. The quit question is
// pictured over the first page and over the main menu. Returns the number
// of pictures written.
int tourStarted(Subject& subject, const std::filesystem::path& outDir, const Extras& extras = {});

// The screen the subject shows, named as the tour names its pictures
// ("histoire001-p03-page03", "mainMenu").
std::string screenName(Subject& subject);

// Where the subject stands: the screen ("histoire001"), and on a screen with
// a story clip the page shown and how many the story has.
struct ScreenPlace {
    std::string screen;
    int page = 0;
    int pages = 0;
    std::string name;  // as screenName gives it
};
ScreenPlace placeOf(Subject& subject);

// Goes from the start to the page of that class, as the tour does, and
// returns it; nullptr when no story holds such a page.
engine::Clip* showPage(Subject& subject, const std::string& pageClass);

// Starts the book on a fresh headless runtime, offline, and tours it; for
// the desktop app when there is no display.
int tourBook(const std::filesystem::path& assets, const std::filesystem::path& outDir,
             const std::string& language = "en");

}  // namespace tour
