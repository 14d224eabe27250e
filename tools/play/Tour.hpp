#pragma once

#include <filesystem>
#include <string>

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
// With `costs`, the steady frame costs of every pictured screen are
// measured too, and those of every wait of a solution while a finger is down
// (a puzzle in the middle of its animation). The tour's jumps to a screen or
// page count as work of the frame that shows it.
int tourStarted(Session& session, const std::filesystem::path& outDir, FrameCosts* costs = nullptr);

// The screen the session shows, named as the tour names its pictures
// ("histoire001-p03-page03", "mainMenu").
std::string screenName(Session& session);
// The same, and what is raised over it ("mainMenu+over": the quit question).
std::string screenShown(Session& session);

// Starts `scene` ("" for the default one) on a fresh headless runtime and
// tours it; for the desktop app when there is no display. With `costs`,
// every frame of the tour is costed as well.
int tour(const std::filesystem::path& assets, const std::filesystem::path& outDir, const std::string& scene = "",
         const std::string& language = "en", FrameCosts* costs = nullptr);

}  // namespace play
