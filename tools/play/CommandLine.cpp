#include "tools/play/CommandLine.hpp"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/play/FrameCosts.hpp"
#include "tools/play/Monkey.hpp"
#include "tools/play/Runner.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/Tour.hpp"
#include "tools/play/TraceWriter.hpp"

namespace play {

namespace {

const char* kUsage =
    "usage: lumobook-play [options] SCENARIO.scn...\n"
    "       lumobook-play [options] --tour DIR\n"
    "       lumobook-play [options] --monkey N [--seed S]\n"
    "options:\n"
    "  --assets DIR    the assets folder (default: the source tree's)\n"
    "  --scene NAME    book or demo, for scenarios without a scene line, tours and monkeys\n"
    "  --out DIR       where screenshots and photos go (default: .)\n"
    "  --trace FILE    write every effect as JSON lines\n"
    "  --log           echo the debug log to stderr\n"
    "  --stall MS      the monkey's longest allowed frame (default 1000)\n"
    "  --language CODE the device language of the tour (default en)\n"
    "  --frame-costs FILE  measure 120 frames (update and render) at every screen the tour\n"
    "                  pictures, every screenshot and every wait with a finger down; one line\n"
    "                  per screen into FILE: name, median ms, worst ms\n";

bool number(const std::string& text, long& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && p == text.data() + text.size();
}

int usage(const std::string& why) {
    std::cerr << "lumobook-play: " << why << "\n" << kUsage;
    return 2;
}

}  // namespace

int commandLine(int argc, char** argv, const std::filesystem::path& defaultAssets) {
    RunOptions run;
    run.assets = defaultAssets;
    run.defaultScene = defaultSceneName();
    std::string tourLanguage = "en";
    std::vector<std::string> files;
    std::optional<std::filesystem::path> tourDir, tracePath, costsPath;
    long monkeyEvents = -1, seed = 1, stall = 1000;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&](const char* what) -> std::optional<std::string> {
            if (i + 1 >= argc) return std::nullopt;
            (void)what;
            return std::string(argv[++i]);
        };
        std::optional<std::string> v;
        if (a == "-h" || a == "--help") {
            std::cout << kUsage;
            return 0;
        } else if (a == "--log") {
            run.echoLog = true;
        } else if (a == "--assets" || a == "--scene" || a == "--out" || a == "--trace" || a == "--tour" ||
                   a == "--monkey" || a == "--seed" || a == "--stall" || a == "--language" || a == "--frame-costs") {
            if (!(v = value(a.c_str()))) return usage(a + " needs a value");
            if (a == "--assets") run.assets = *v;
            else if (a == "--scene") run.defaultScene = *v;
            else if (a == "--out") run.outDir = *v;
            else if (a == "--trace") tracePath = *v;
            else if (a == "--tour") tourDir = *v;
            else if (a == "--monkey" && (!number(*v, monkeyEvents) || monkeyEvents < 0))
                return usage("--monkey takes a number of events");
            else if (a == "--seed" && (!number(*v, seed) || seed < 0)) return usage("--seed takes a number");
            else if (a == "--language") tourLanguage = *v;
            else if (a == "--frame-costs") costsPath = *v;
            else if (a == "--stall" && (!number(*v, stall) || stall <= 0)) return usage("--stall takes milliseconds");
        } else if (a.starts_with("--")) {
            return usage("unknown option " + a);
        } else {
            files.push_back(a);
        }
    }
    if (!findScene(run.defaultScene)) return usage("no scene \"" + run.defaultScene + "\" in this build");
    if (files.empty() && !tourDir && monkeyEvents < 0) return usage("nothing to do");

    std::unique_ptr<TraceWriter> trace;
    try {
        if (tracePath) trace = std::make_unique<TraceWriter>(*tracePath);
    } catch (const std::exception& e) {
        std::cerr << "lumobook-play: " << e.what() << "\n";
        return 2;
    }
    run.trace = trace.get();
    FrameCosts costs;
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
            status = std::max(status, r.outcome == RunResult::Outcome::Mistake ? 2 : 1);
        }
    }

    if (tourDir) {
        try {
            int n = tour(run.assets, *tourDir, run.defaultScene, tourLanguage, run.frameCosts);
            std::printf("tour: %d pictures in %s\n", n, tourDir->c_str());
            if (n == 0) status = std::max(status, 1);
        } catch (const std::exception& e) {
            std::printf("FAIL tour: %s\n", e.what());
            status = std::max(status, 1);
        }
    }

    if (costsPath) {
        if (costs.write(*costsPath)) {
            std::printf("frame costs of %zu screens in %s\n", costs.screens().size(), costsPath->c_str());
        } else {
            std::printf("FAIL cannot write %s\n", costsPath->c_str());
            status = std::max(status, 1);
        }
    }

    if (monkeyEvents >= 0) {
        MonkeyOptions m;
        m.assets = run.assets;
        m.scene = run.defaultScene;
        m.events = monkeyEvents;
        m.seed = static_cast<std::uint64_t>(seed);
        m.stallMs = double(stall);
        m.trace = trace.get();
        std::printf("monkey: %ld events, seed %ld, scene %s\n", monkeyEvents, seed, run.defaultScene.c_str());
        std::fflush(stdout);
        auto r = runMonkey(m);
        std::printf("%s monkey: %ld events, %ld starts, %.1f s of book time, worst frame %.1f ms%s%s\n",
                    r.ok ? "PASS" : "FAIL", r.events, r.starts, r.bookMs / 1000, r.worstFrameMs,
                    r.ok ? "" : "\n  ", r.message.c_str());
        if (!r.ok) status = std::max(status, 1);
    }
    return status;
}

}  // namespace play
