// Drawings are made and hit-tested on several threads at once, as the
// content loader's workers make them side by side. cairo links each context
// into its target surface without a lock, so two threads making contexts on
// one surface at once corrupt the heap (content read later showed garbage
// keys): the geometry queries' contexts never share a surface.
#include <gtest/gtest.h>
#include <cairo.h>

#include <atomic>
#include <set>
#include <thread>
#include <vector>

#include "engine/raster/ProbeContext.hpp"
#include "engine/raster/VectorArt.hpp"

using namespace engine;

namespace {

constexpr int kThreads = 8;

// Runs `work` on kThreads threads started together.
template <typename Work>
void sideBySide(Work work) {
    std::atomic<int> waiting{kThreads};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            --waiting;
            while (waiting > 0) std::this_thread::yield();
            work(t);
        });
    for (auto& t : threads) t.join();
}

}  // namespace

TEST(ProbeContext, ContextsLiveAtOnceOnSeveralThreadsShareNoSurface) {
    std::vector<cairo_t*> contexts(kThreads);
    sideBySide([&](int t) { contexts[size_t(t)] = probeContext(); });
    std::set<cairo_surface_t*> targets;
    for (cairo_t* cr : contexts) targets.insert(cairo_get_target(cr));
    EXPECT_EQ(targets.size(), contexts.size());
    for (cairo_t* cr : contexts) cairo_destroy(cr);
}

TEST(ProbeContext, DrawingsMadeAndHitTestedSideBySideMeasureAlike) {
    VectorPath square;
    square.commands = {{PathCommand::Op::Move, {{0, 0}}},
                       {PathCommand::Op::Line, {{10, 0}}},
                       {PathCommand::Op::Line, {{10, 10}}},
                       {PathCommand::Op::Line, {{0, 10}}},
                       {PathCommand::Op::Close, {}}};
    square.fill.kind = Paint::Kind::Solid;
    std::atomic<int> wrong{0};
    sideBySide([&](int) {
        for (int i = 0; i < 2000; ++i) {
            VectorArt art({square});
            if (art.bounds().width != 10 || !art.contains({5, 5}) || art.contains({15, 5})) ++wrong;
        }
    });
    EXPECT_EQ(wrong, 0);
}
