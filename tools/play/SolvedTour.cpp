#include "tools/play/SolvedTour.hpp"

#include <sstream>
#include <stdexcept>

#include "tools/play/FrameCosts.hpp"
#include "tools/play/Runner.hpp"
#include "tools/play/ScenarioError.hpp"
#include "tools/play/ScenarioParser.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/Session.hpp"

namespace play {

namespace {

// Three seconds at the book's 30 frames a second: a child reading a page
// with its voice takes longer.
constexpr int kReadingFrames = 90;

// Plays a page's solution; a solution that no longer solves its page is a
// fault of the tour, not something to picture.
void solve(Session& s, const std::filesystem::path& solution, const std::filesystem::path& outDir,
           FrameCosts* costs) {
    RunOptions options;
    options.outDir = outDir;
    options.frameCosts = costs;
    std::ostringstream sink;
    RunResult result;
    try {
        result = playOn(s, loadScenario(solution.string(), true), options, sink);
    } catch (const ScenarioError& e) {
        throw std::runtime_error(e.file() + ":" + std::to_string(e.line()) + ": error: " + e.message());
    }
    if (result.outcome != RunResult::Outcome::Passed) throw std::runtime_error(result.message);
}

}  // namespace

std::string screenShown(Session& s) {
    std::string name = screenName(s);
    const auto& layers = s.backend().stage().children();
    if (layers.size() > 1 && layers.back().get() != s.root() && layers.back()->visible())
        name += "+" + (layers.back()->name().empty() ? std::string("over") : layers.back()->name());
    return name;
}

// Page classes are unique across the stories.
std::filesystem::path solutionFor(const std::string& page) {
#ifdef LUMO_SOLUTIONS_DIR
    std::error_code ec;
    for (const auto& story : std::filesystem::directory_iterator(LUMO_SOLUTIONS_DIR, ec)) {
        std::filesystem::path file = story.path() / (page + ".scn");
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
#endif
    (void)page;
    return {};
}

int tourStarted(Session& session, const std::filesystem::path& outDir, FrameCosts* costs) {
    tour::Extras extras;
    if (costs) {
        extras.pictured = [&](const std::string& name) {
            costs->measure(session, name, [&] { return screenShown(session); });
        };
        extras.pictureWidth = costs->width();
        extras.pictureHeight = costs->height();
        // Every frame costed: the tour reads at a child's pace, so that what
        // is drawn ahead while a child reads is drawn ahead here too.
        if (costs->kind() == FrameCosts::Kind::EveryFrame) extras.readingFrames = kReadingFrames;
    }
    extras.solve = [&](const std::string& pageClass) {
        auto solution = solutionFor(pageClass);
        if (solution.empty()) return false;
        solve(session, solution, outDir, costs);
        return true;
    };
    return tour::tourStarted(session, outDir, extras);
}

int tour(const std::filesystem::path& assets, const std::filesystem::path& outDir, const std::string& scene,
         const std::string& language, FrameCosts* costs) {
    SessionSetup setup;
    setup.language = language;
    setup.assets = assets;
    setup.scene = scene.empty() ? defaultSceneName() : scene;
    Session session(setup, nullptr);
    if (costs) costs->watch(session, [&session] { return screenShown(session); });
    return tourStarted(session, outDir, costs);
}

}  // namespace play
