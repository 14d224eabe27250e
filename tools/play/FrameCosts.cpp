/*
 * Costs frames by the processor time of their thread. frame() is the common step: it draws the
 * stage into a Target that is kept between frames, presents it, draws ahead and adds the work done
 * before. watch() hangs it on a live session and groups the costs into visits by screen name,
 * while measure() runs it in a forked child that sends its figures back through a pipe. A
 * FrameCosts does one or the other, by its kind, and write() prints whichever list was filled.
 */
#include "tools/play/FrameCosts.hpp"

#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/ThreadClock.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/FrameDamage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Runtime.hpp"
#include "tools/play/Session.hpp"

namespace play {

// The frame drawn where it changed, and the window's pixels it is presented into.
class FrameCosts::Target {
public:
    // The context is made from `frame_`, which works because members are initialized in the order
    // they are declared, and `cr_` is declared last.
    Target(int width, int height)
        : frame_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          window_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)), cr_(cairo_create(frame_)) {}
    ~Target() {
        cairo_destroy(cr_);
        cairo_surface_destroy(window_);
        cairo_surface_destroy(frame_);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    int width() const { return cairo_image_surface_get_width(frame_); }
    int height() const { return cairo_image_surface_get_height(frame_); }
    cairo_t* cr() const { return cr_; }

    // Draws the stage where it changed, and presents that; the share of
    // the target painted.
    double draw(engine::Renderer& renderer, const engine::Stage& stage) {
        // The damage is kept from draw to draw, so the boxes cover what changed since the last
        // frame drawn into this target.
        const auto boxes = damage_.update(stage, width(), height());
        renderer.renderStage(cr_, stage, width(), height(), boxes);
        cairo_surface_flush(frame_);
        const unsigned char* from = cairo_image_surface_get_data(frame_);
        unsigned char* to = cairo_image_surface_get_data(window_);
        const size_t stride = size_t(cairo_image_surface_get_stride(frame_));
        // Copies each box row by row at 4 bytes a pixel: a box at x 10 and 20 wide takes 80 bytes
        // from byte 40 of the row. Both surfaces have the same size and format, so one stride
        // serves both.
        for (const auto& b : boxes)
            for (int y = int(b.y); y < int(b.bottom()); ++y)
                std::memcpy(to + y * stride + size_t(b.x) * 4, from + y * stride + size_t(b.x) * 4, size_t(b.width) * 4);
        // Cairo has to be told that the pixels were written without it.
        cairo_surface_mark_dirty(window_);
        double area = 0;
        for (const auto& b : boxes) area += b.width * b.height;
        return area / (double(width()) * height());
    }

private:
    engine::FrameDamage damage_;
    cairo_surface_t* frame_;
    cairo_surface_t* window_;
    cairo_t* cr_;
};

namespace {

// The first frames of a forked copy pay for its pages being copied on
// write, which the book itself never does; the steady cost leaves them out
// (a watched session has counted them where the screen began).
constexpr int kWarmUpFrames = 3;

// Takes a copy because nth_element reorders it. With an even count it gives the upper of the two
// middle values, so 1, 2, 3, 4 gives 3; an empty list gives 0.
double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

FrameCosts::FrameCosts(Kind kind, int width, int height) : kind_(kind), width_(width), height_(height) {}

// Defined here, where Target is complete, as the unique_ptr needs to delete it.
FrameCosts::~FrameCosts() = default;

double FrameCosts::frame(Session& session, double workMs) {
    const engine::Stage& stage = session.runtime().stage();
    engine::Renderer& renderer = session.backend().renderer();
    int w = width_ > 0 ? width_ : int(stage.stageWidth()), h = height_ > 0 ? height_ : int(stage.stageHeight());
    // A new target has no earlier frame to build on, so it is made only for the first frame or a
    // changed size.
    if (!target_ || target_->width() != w || target_->height() != h) target_ = std::make_unique<Target>(w, h);
    double t0 = engine::threadCpuMs();
    painted_ = target_->draw(renderer, stage);
    renderer.prepareAhead(stage, w, h, engine::Renderer::kIdleBudgetMs);
    return workMs + engine::threadCpuMs() - t0;
}

void FrameCosts::watch(Session& session, std::function<std::string()> screen) {
    if (kind_ != Kind::EveryFrame) return;
    // Ends the stay left over from an earlier session, so that its frames don't run into the new
    // one's.
    closeVisit();
    shown_.clear();
    cameFrom_ = "start";
    // The watcher holds `this` and the session by reference, so both must still be there whenever
    // it is called.
    session.setFrameWatcher([this, &session, screen = std::move(screen)](double workMs) {
        double ms = frame(session, workMs);
        std::string now = screen();
        if (now != shown_) {
            // Closed before the names change, since closeVisit() files the old frames under them.
            // The frame that first shows the new screen is then the first of the new stay. A
            // session going from cover to page gives "start>cover", then "cover>page".
            closeVisit();
            cameFrom_ = shown_.empty() ? cameFrom_ : shown_;
            shown_ = now;
        }
        shownMs_.push_back(ms);
    });
}

// `ms` must hold at least one frame, which both callers check. A stay of 4 frames takes its change
// from those 4 instead of the usual 10.
FrameCosts::Visit FrameCosts::summary(const std::string& from, const std::string& to, const std::vector<double>& ms) {
    Visit v;
    v.from = from;
    v.to = to;
    v.frames = int(ms.size());
    v.worstChangeMs = *std::max_element(ms.begin(), ms.begin() + std::min(v.frames, kChangeFrames));
    v.worstMs = *std::max_element(ms.begin(), ms.end());
    v.medianMs = median(ms);
    return v;
}

void FrameCosts::closeVisit() {
    if (shownMs_.empty()) return;
    visits_.push_back(summary(cameFrom_, shown_, shownMs_));
    shownMs_.clear();
}

// Adds the stay still going on to a copy, so asking doesn't end it.
std::vector<FrameCosts::Visit> FrameCosts::visits() const {
    std::vector<Visit> all = visits_;
    if (!shownMs_.empty()) all.push_back(summary(cameFrom_, shown_, shownMs_));
    return all;
}

bool FrameCosts::measure(Session& session, const std::string& name, const std::function<std::string()>& screen) {
    if (kind_ != Kind::Steady) return true;
    std::string unique = name;
    // A name asked for three times becomes "page", "page-2" and "page-3".
    for (int n = 2; std::any_of(screens_.begin(), screens_.end(), [&](const Screen& s) { return s.name == unique; });
         ++n)
        unique = name + "-" + std::to_string(n);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    // Empties the stdio buffers, or the child would start with a copy of output still waiting to
    // be written.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (pid == 0) {
        // In the copy: plays the frames and writes "median worst frames".
        close(pipeFds[0]);
        engine::Runtime& runtime = session.runtime();
        const std::string shown = screen();
        std::vector<double> ms, painted;
        // Up to 123 frames, of which the first 3 are drawn but not recorded.
        for (int i = 0; i < kWarmUpFrames + kFrames && !runtime.exitRequested(); ++i) {
            double t0 = engine::threadCpuMs();
            runtime.advanceTo(runtime.nextFrameMicros());
            double update = engine::threadCpuMs() - t0;
            // The frame that brings another screen is left out of the figures.
            if (screen() != shown) break;
            double cost = frame(session, update);
            if (i < kWarmUpFrames) continue;
            ms.push_back(cost);
            painted.push_back(painted_);
        }
        char line[96] = "";
        if (!ms.empty())
            std::snprintf(line, sizeof line, "%.4f %.4f %zu %.4f\n", median(ms), *std::max_element(ms.begin(), ms.end()),
                          ms.size(), median(painted));
        // With no frame recorded the line is empty, nothing is written, and the exit status of 1
        // makes measure() return false.
        ssize_t written = ::write(pipeFds[1], line, std::char_traits<char>::length(line));
        // _exit skips the destructors and exit handlers, which belong to the parent.
        _exit(written > 0 ? 0 : 1);
    }
    // While the parent held the writing end open, the read loop below would never see the end of
    // the pipe.
    close(pipeFds[1]);
    std::string text;
    char buf[128];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    // Reaps the child, after its output has been read to the end.
    waitpid(pid, &status, 0);
    Screen s;
    s.name = unique;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%lf %lf %d %lf", &s.medianMs, &s.worstMs, &s.frames, &s.paintedShare) != 4)
        return false;
    // Added only after a full report, so a failed measurement leaves no entry and its name stays
    // free.
    screens_.push_back(s);
    return true;
}

// One of the two loops has nothing to print, as each kind fills just its own list.
void FrameCosts::write(std::ostream& out) const {
    char line[512];
    for (const auto& s : screens_) {
        std::snprintf(line, sizeof line, "%s %.3f %.3f\n", s.name.c_str(), s.medianMs, s.worstMs);
        out << line;
    }
    for (const auto& v : visits()) {
        std::snprintf(line, sizeof line, "%s>%s %.3f %.3f %.3f\n", v.from.c_str(), v.to.c_str(), v.worstChangeMs,
                      v.medianMs, v.worstMs);
        out << line;
    }
}

bool FrameCosts::write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    write(out);
    return bool(out);
}

}  // namespace play
