#include "tools/play/Monkey.hpp"

#include <memory>
#include <random>
#include <vector>

#include "engine/timeline/Clip.hpp"
#include "tools/play/SceneKind.hpp"
#include "tools/play/Session.hpp"
#include "tools/play/TraceWriter.hpp"

namespace play {

namespace {

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& o) : o_(o), random_(o.seed) {
        setup_.assets = o.assets;
        setup_.scene = o.scene.empty() ? defaultSceneName() : o.scene;
    }

    MonkeyResult run() {
        try {
            for (result_.events = 0; result_.events < o_.events && result_.ok; ++result_.events) {
                if (!session_ || session_->exited()) restart();
                event();
            }
        } catch (const std::exception& e) {
            fail(std::string("exception: ") + e.what());
        }
        if (session_) result_.bookMs += session_->nowMs();
        return result_;
    }

private:
    void restart() {
        if (session_) result_.bookMs += session_->nowMs();
        session_.reset();
        setup_.seed = o_.seed + std::uint64_t(result_.starts);
        session_ = std::make_unique<Session>(setup_, o_.trace);
        ++result_.starts;
    }

    void fail(const std::string& what) {
        if (!result_.ok) return;
        result_.ok = false;
        result_.message = what + " (event " + std::to_string(result_.events) + ", seed " + std::to_string(o_.seed) +
                          ", start " + std::to_string(result_.starts) + ")";
    }

    double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(random_); }
    int between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(random_); }

    void frame() {
        if (session_->exited() || !result_.ok) return;
        session_->stepFrame();
        double ms = session_->lastFrameWallMs();
        result_.worstFrameMs = std::max(result_.worstFrameMs, ms);
        if (ms > o_.stallMs) fail("stall: a frame took " + std::to_string(long(ms)) + " ms");
    }

    void frames(int n) {
        for (int i = 0; i < n && !session_->exited() && result_.ok; ++i) frame();
    }

    void collect(engine::DisplayObject& o, std::vector<engine::Point>& out) {
        if (!o.visible()) return;
        if (!o.name().empty() && dynamic_cast<engine::Clip*>(&o)) {
            engine::Rect box = o.bounds(nullptr);
            if (!box.empty && box.width < 4000 && box.height < 4000)
                out.push_back({box.x + box.width / 2, box.y + box.height / 2});
        }
        if (o.isContainer())
            for (const auto& c : static_cast<engine::Container&>(o).children()) collect(*c, out);
    }

    // Half the time the centre of something named on the screen, else anywhere.
    engine::Point somewhere() {
        auto& stage = session_->backend().stage();
        if (between(0, 1)) {
            std::vector<engine::Point> targets;
            collect(stage, targets);
            if (!targets.empty()) return targets[size_t(between(0, int(targets.size()) - 1))];
        }
        return {uniform(0, stage.stageWidth()), uniform(0, stage.stageHeight())};
    }

    void event() {
        double r = uniform(0, 1);
        if (r < 0.35) {
            auto p = somewhere();
            session_->touchBegin(1, p);
            frames(between(0, 2));
            if (!session_->exited()) session_->touchEnd(1, p);
        } else if (r < 0.55) {
            stroke(1);
        } else if (r < 0.65) {
            stroke(between(2, 5));
        } else if (r < 0.68) {
            session_->key(engine::KeyEvent::Key::Back);
        } else if (r < 0.70) {
            session_->deactivate();
            frames(between(1, 30));
            if (!session_->exited()) session_->activate();
        } else if (r < 0.95) {
            frames(between(1, 45));
        } else {
            // A longer wait, for timers and sounds to run out.
            frames(between(45, 120));
        }
    }

    // Fingers that go down together, wander and lift together.
    void stroke(int fingers) {
        std::vector<engine::Point> from, to;
        for (int f = 0; f < fingers; ++f) {
            from.push_back(somewhere());
            to.push_back(somewhere());
            session_->touchBegin(f + 1, from.back());
        }
        int steps = between(2, 20);
        for (int i = 1; i <= steps && !session_->exited() && result_.ok; ++i) {
            double t = double(i) / steps;
            for (int f = 0; f < fingers; ++f)
                session_->touchMove(f + 1, {from[size_t(f)].x + (to[size_t(f)].x - from[size_t(f)].x) * t,
                                            from[size_t(f)].y + (to[size_t(f)].y - from[size_t(f)].y) * t});
            frame();
        }
        if (session_->exited()) return;
        for (int f = 0; f < fingers; ++f) session_->touchEnd(f + 1, to[size_t(f)]);
    }

    const MonkeyOptions& o_;
    std::mt19937_64 random_;
    SessionSetup setup_;
    std::unique_ptr<Session> session_;
    MonkeyResult result_;
};

}  // namespace

MonkeyResult runMonkey(const MonkeyOptions& options) { return Monkey(options).run(); }

}  // namespace play
