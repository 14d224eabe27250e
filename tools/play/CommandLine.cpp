/*
 * Turns the arguments into options, refuses combinations that make no sense, then runs what was
 * asked for in a fixed order: scenario files, tour, cost report and one of the two monkeys. Files
 * and tour feed the same FrameCosts, so its report is written after both. The trace writer is
 * shared by the scenarios and the monkeys. A part that fails doesn't stop the ones after it: each
 * raises `status` with std::max, and the worst result becomes the exit status.
 */
#include "tools/play/CommandLine.hpp"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/CommandLine.hpp"
#include "tools/play/FrameCosts.hpp"
#include "tools/play/Monkey.hpp"
#include "tools/play/PageMonkey.hpp"
#include "tools/play/Runner.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/SolvedTour.hpp"
#include "tools/play/TraceWriter.hpp"

namespace play {

int commandLine(int argc, char** argv, const std::filesystem::path& defaultAssets,
                const std::filesystem::path& defaultOut) {
    // The defaults go in before the options are bound to these variables, so an option that isn't
    // given leaves its default standing.
    RunOptions run;
    run.assets = defaultAssets;
    run.outDir = defaultOut;
    run.defaultScene = defaultSceneName();
    std::string tourLanguage = "en";
    std::vector<std::string> files;
    std::optional<std::filesystem::path> tourDir, tracePath, costsPath;
    std::string monkeyPage;
    bool everyPage = false;
    // -1 stands for no --monkey at all. Zero events is a valid request, which is why the checks
    // below compare with 0 and not with a truth value.
    long monkeyEvents = -1, seed = 1, stall = 1000;
    bool everyFrame = false;
    std::string frameSize;

    cli::CommandLine command("lumobook-play",
                             "Plays the book headless from scenario files, tours its screens into pictures, "
                             "or lets a monkey loose on it.");
    command.footer("Give scenario files, --tour DIR or --monkey N, or any of them together.");
    command.add_option("scenarios", files, "Scenario files to play")->option_text("SCENARIO.scn...");
    command.add_option("--assets", run.assets, "The assets folder (default: the source tree's)")->option_text("DIR");
    command.add_option("--scene", run.defaultScene, "book or demo, for scenarios without a scene line, tours and monkeys")
        ->option_text("NAME");
    command.add_option("--out", run.outDir, "Where screenshots and photos go (default: the build's scenario-out)")->option_text("DIR");
    command.add_option("--trace", tracePath, "Write every effect as JSON lines")->option_text("FILE");
    command.add_flag("--log", run.echoLog, "Echo the debug log to stderr");
    command.add_option("--tour", tourDir, "Write a picture of every screen and page into DIR")->option_text("DIR");
    // Kept so that count() can tell a negative number that was typed from the untouched -1.
    auto* monkey = command.add_option("--monkey", monkeyEvents,
                                      "Random play of N events; fails on a crash, a stall or a stuck page")
                       ->option_text("N");
    command.add_option("--page", monkeyPage,
                       "The monkey plays on this page alone (its class, as hist02Page06), then finishes it")
        ->option_text("CLASS");
    command.add_flag("--every-page", everyPage,
                     "The monkey fails unless every page of every story it entered has had a turn");
    command.add_option("--seed", seed, "The monkey's seed (default 1)")->option_text("S");
    command.add_option("--stall", stall, "The monkey's longest allowed frame (default 1000)")->option_text("MS");
    // Kept so that the page monkey can tell a typed "en" from the default "en".
    auto* language = command.add_option("--language", tourLanguage,
                                        "The device language of the tour (default en) and of a page monkey "
                                        "(default: each in turn)")
                         ->option_text("CODE");
    command.add_option("--frame-costs", costsPath,
                       "Measure 120 frames (update, render, present, draw-ahead) at every screen the tour pictures, "
                       "every screenshot and every wait with a finger down; one line per screen into FILE: name, "
                       "median ms, worst ms")
        ->option_text("FILE");
    command.add_flag("--every-frame", everyFrame,
                     "With --frame-costs: cost every frame shown instead, one line per stay on a screen: "
                     "from>to, worst of its first 10 frames, median, worst ms");
    command.add_option("--frame-size", frameSize, "With --frame-costs: the frames' pixels (default: the stage's)")
        ->option_text("WxH");
    // A status from read() ends the run here, before anything is played.
    if (auto status = command.read(argc, argv)) return *status;
    if (monkey->count() && monkeyEvents < 0) return command.mistake("--monkey takes a number of events");
    // The seed is cast to an unsigned type further down, where -1 would turn into a huge number.
    if (seed < 0) return command.mistake("--seed takes a number");
    if (stall <= 0) return command.mistake("--stall takes milliseconds");
    int frameWidth = 0, frameHeight = 0;
    char rest = 0;
    // The trailing %c catches leftovers: "1280x800" converts two fields and passes, "1280x800px"
    // converts three and "1280" just one, and both are refused. Without the option both sizes stay
    // 0, which means the stage's own size.
    if (!frameSize.empty() && (std::sscanf(frameSize.c_str(), "%dx%d%c", &frameWidth, &frameHeight, &rest) != 2 ||
                               frameWidth <= 0 || frameHeight <= 0 || frameWidth > 8192 || frameHeight > 8192))
        return command.mistake("--frame-size takes WIDTHxHEIGHT in pixels, at most 8192x8192");
    if (!findScene(run.defaultScene)) return command.mistake("no scene \"" + run.defaultScene + "\" in this build");
    // --frame-costs alone doesn't count as something to do, since it needs a scenario or a tour to
    // supply the frames.
    if (files.empty() && !tourDir && monkeyEvents < 0) return command.mistake("nothing to do");
    if (!monkeyPage.empty() && monkeyEvents < 0) return command.mistake("--page goes with --monkey N");

    std::unique_ptr<TraceWriter> trace;
    try {
        // Opened before anything plays, so a trace that can't be written ends the run with 2 at
        // once. The writer is owned here; the runs get a plain pointer, null without --trace, and
        // must not outlive this function.
        if (tracePath) trace = std::make_unique<TraceWriter>(*tracePath);
    } catch (const std::exception& e) {
        std::cerr << "lumobook-play: " << e.what() << "\n";
        return 2;
    }
    run.trace = trace.get();
    // Built in either case, but handed to the runs only with --frame-costs.
    FrameCosts costs(everyFrame ? FrameCosts::Kind::EveryFrame : FrameCosts::Kind::Steady, frameWidth, frameHeight);
    if (costsPath) run.frameCosts = &costs;
    int status = 0;

    for (const auto& f : files) {
        auto t0 = std::chrono::steady_clock::now();
        auto r = runScenarioFile(f, run, std::cout);
        double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (r.outcome == RunResult::Outcome::Passed) {
            std::printf("PASS %s (%.1f s of book time in %.0f ms)\n", f.c_str(), r.bookMs / 1000, wall);
        } else {
            std::printf("FAIL %s\n  %s\n", f.c_str(), r.message.c_str());
            // A mistake in the scenario weighs 2 and a failed check 1. Files ending in 1, 2 and 1
            // give 2, whatever their order.
            status = std::max(status, r.outcome == RunResult::Outcome::Mistake ? 2 : 1);
        }
    }

    if (tourDir) {
        try {
            int n = tour(run.assets, *tourDir, run.defaultScene, tourLanguage, run.frameCosts);
            std::printf("tour: %d pictures in %s\n", n, tourDir->c_str());
            // A tour that pictured nothing counts as failed, even though nothing was thrown.
            if (n == 0) status = std::max(status, 1);
        } catch (const std::exception& e) {
            std::printf("FAIL tour: %s\n", e.what());
            status = std::max(status, 1);
        }
    }

    // The monkeys come later and get no FrameCosts, so nothing is added after this.
    if (costsPath) {
        if (costs.write(*costsPath)) {
            // Each kind fills a list of its own, visits for every frame and screens for steady, so
            // the count has to come from the matching one.
            std::printf("frame costs of %zu screens in %s\n",
                        everyFrame ? costs.visits().size() : costs.screens().size(), costsPath->c_str());
        } else {
            std::printf("FAIL cannot write %s\n", costsPath->c_str());
            status = std::max(status, 1);
        }
    }

    if (monkeyEvents >= 0 && !monkeyPage.empty()) {
        // Without a language the page is played in each, one seed after the other.
        std::vector<std::string> languages{tourLanguage};
        // A language that was typed keeps the list at that one entry.
        if (!language->count()) languages = bookLanguages();
        for (size_t i = 0; i < languages.size(); ++i) {
            PageMonkeyOptions m;
            m.assets = run.assets;
            m.page = monkeyPage;
            m.language = languages[i];
            m.events = monkeyEvents;
            // Each language gets its own seed, counted up from the given one: seed 7 with three
            // languages plays 7, 8 and 9. The line printed below names the seed and language, so a
            // single failing run can be repeated with --seed and --language.
            m.seed = static_cast<std::uint64_t>(seed) + i;
            m.stallMs = double(stall);
            m.trace = trace.get();
            auto r = runPageMonkey(m);
            std::printf("%s monkey on %s: %ld events, seed %llu, language %s%s%s\n", r.ok ? "PASS" : "FAIL",
                        monkeyPage.c_str(), r.events, static_cast<unsigned long long>(m.seed), m.language.c_str(),
                        r.ok ? ", finished " : "\n  ", r.ok ? r.finished.c_str() : r.message.c_str());
            if (!r.ok) status = std::max(status, 1);
        }
    } else if (monkeyEvents >= 0) {
        MonkeyOptions m;
        m.assets = run.assets;
        m.scene = run.defaultScene;
        m.events = monkeyEvents;
        m.seed = static_cast<std::uint64_t>(seed);
        m.stallMs = double(stall);
        m.trace = trace.get();
        std::printf("monkey: %ld events, seed %ld, scene %s\n", monkeyEvents, seed, run.defaultScene.c_str());
        // Flushed before the run, so that the seed is already out if the play brings the process
        // down.
        std::fflush(stdout);
        auto r = runMonkey(m);
        std::printf("%s monkey: %ld events, %ld starts, %.1f s of book time, worst frame %.1f ms%s%s\n",
                    r.ok ? "PASS" : "FAIL", r.events, r.starts, r.bookMs / 1000, r.worstFrameMs,
                    r.ok ? "" : "\n  ", r.message.c_str());
        std::printf("play by screen:\n");
        // The shares are printed for a failed run too, to show where the monkey had been.
        printShares(r, std::cout);
        if (!r.ok) status = std::max(status, 1);
        // Checked only when the run itself passed, since a run cut short may not have reached its
        // pages. Each screen with no events gets a line of its own.
        if (everyPage && r.ok)
            for (const auto& [screen, share] : r.shares)
                if (share.events == 0) {
                    std::printf("FAIL monkey: %s never had a turn\n", screen.c_str());
                    status = std::max(status, 1);
                }
    }
    return status;
}

}  // namespace play
