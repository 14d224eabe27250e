/*
 * Times frames in a forked child and reports the figures to the parent through a pipe. `measure`
 * picks a free name and forks; the child advances and renders its own copy of the runtime, sends
 * one line of text and exits. The parent reads to the end of the pipe, reaps the child and stores
 * a `Screen`. A child that crashes or times no frame leaves no entry, and `write` lists the
 * entries in the order they were measured.
 */
#include "tools/play/FrameCosts.hpp"

#include <cairo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/ThreadClock.hpp"
#include "engine/display/Stage.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/runtime/Runtime.hpp"

namespace play {

namespace {

// The first frames of the copy pay for its pages being copied on write,
// which the book itself never does.
constexpr int kWarmUpFrames = 3;

// In the forked copy: plays the frames and writes "median worst frames" to `fd`.
[[noreturn]] void measureInCopy(engine::Runtime& rt, const std::function<std::string()>& screen, int fd) {
    const std::string shown = screen();
    const engine::Stage& stage = rt.stage();
    int w = int(stage.stageWidth()), h = int(stage.stageHeight());
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(target);
    std::vector<double> ms;
    // At most 3 + 120 = 123 frames are played, and the first three are not recorded.
    for (int i = 0; i < kWarmUpFrames + FrameCosts::kFrames && !rt.exitRequested(); ++i) {
        double t0 = engine::threadCpuMs();
        rt.advanceTo(rt.nextFrameMicros());
        double update = engine::threadCpuMs() - t0;
        // Tested after the update and before the render, so the frame that brings another screen
        // is not recorded.
        if (screen() != shown) break;
        double r0 = engine::threadCpuMs();
        engine::Renderer::renderStage(cr, stage, w, h);
        if (i >= kWarmUpFrames) ms.push_back(update + engine::threadCpuMs() - r0);
        // Untimed, as a window does with the time until its next frame.
        engine::Renderer::prepareAhead(stage, w, h, engine::Renderer::kIdleBudgetMs);
    }
    char line[64] = "";
    if (!ms.empty()) {
        // Sorting puts the worst last; the median of 120 is element 60, the upper of the two
        // middle ones.
        std::sort(ms.begin(), ms.end());
        std::snprintf(line, sizeof line, "%.4f %.4f %zu\n", ms[ms.size() / 2], ms.back(), ms.size());
    }
    ssize_t written = ::write(fd, line, std::char_traits<char>::length(line));
    // `_exit` skips the exit handlers and stream flushing that belong to the parent. With no timed
    // frame `line` is empty, nothing is written and the status is 1.
    _exit(written > 0 ? 0 : 1);
}

}  // namespace

bool FrameCosts::measure(engine::Runtime& runtime, const std::string& name,
                         const std::function<std::string()>& screen) {
    std::string unique = name;
    for (int n = 2; std::any_of(screens_.begin(), screens_.end(), [&](const Screen& s) { return s.name == unique; });
         ++n)
        unique = name + "-" + std::to_string(n);
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    // Emptied first, or the child would inherit unwritten output and might print it again.
    std::fflush(nullptr);
    pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    if (pid == 0) {
        close(pipeFds[0]);
        measureInCopy(runtime, screen, pipeFds[1]);
    }
    // The parent's own write end must go, or `read` would never see the end of the pipe.
    close(pipeFds[1]);
    std::string text;
    char buf[128];
    ssize_t n;
    while ((n = read(pipeFds[0], buf, sizeof buf)) > 0) text.append(buf, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    Screen s;
    s.name = unique;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 ||
        std::sscanf(text.c_str(), "%lf %lf %d", &s.medianMs, &s.worstMs, &s.frames) != 3)
        return false;
    screens_.push_back(s);
    return true;
}

void FrameCosts::write(std::ostream& out) const {
    char line[256];
    for (const auto& s : screens_) {
        std::snprintf(line, sizeof line, "%s %.3f %.3f\n", s.name.c_str(), s.medianMs, s.worstMs);
        out << line;
    }
}

bool FrameCosts::write(const std::filesystem::path& file) const {
    std::ofstream out(file);
    write(out);
    return bool(out);
}

}  // namespace play
