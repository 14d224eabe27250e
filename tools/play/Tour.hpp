#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Clip;
}

namespace play {

class FrameCosts;
class Session;

// Visits every screen of the root scene (its first frame, every labelled
// frame and every frame where its content changes) and every page of the
// screen's story clip (the root's child "<label>Clip", one page a frame),
// then raises the quit confirmation with Back, and writes one PNG each into
// `outDir`, named by order, screen and page ("05-histoire001-p03-page03.png").
// A page with a solution in tools/play/solutions ("<page class>.scn":
// scenario steps that solve it) is pictured again, solved; a solution that
// fails throws. The quit question is pictured over the first page and over
// the main menu. Returns the number of pictures written.
//
// With `costs`, the frame costs of every pictured screen are measured too,
// and those of every wait of a solution while a finger is down (a puzzle
// in the middle of its animation).
int tourStarted(Session& session, const std::filesystem::path& outDir, FrameCosts* costs = nullptr);

// The screen the session shows, named as the tour names its pictures
// ("histoire001-p03-page03", "mainMenu").
std::string screenName(Session& session);

// Where the session stands: the screen ("histoire001"), and on a screen with
// a story clip the page shown and how many the story has.
struct ScreenPlace {
    std::string screen;
    int page = 0;
    int pages = 0;
    std::string name;  // as screenName gives it
};
ScreenPlace placeOf(Session& session);

// Goes from the start to the page of that class, as the tour does, and
// returns it; nullptr when no story holds such a page.
engine::Clip* showPage(Session& session, const std::string& pageClass);

// The walkthrough of a page: tools/play/solutions/<story>/<page class>.scn,
// or an empty path.
std::filesystem::path solutionFor(const std::string& pageClass);

// Starts `scene` ("" for the default one) on a fresh headless runtime and
// tours it; for the desktop app when there is no display.
int tour(const std::filesystem::path& assets, const std::filesystem::path& outDir, const std::string& scene = "",
         const std::string& language = "en", FrameCosts* costs = nullptr);

}  // namespace play
