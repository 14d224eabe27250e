#pragma once

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace testsupport {

// A window manager (openbox, which decorates windows with a title bar) on
// the process's DISPLAY, running once it frames the windows shown.
class WindowManager {
public:
    WindowManager() {
        pid_ = fork();
        if (pid_ == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, 1);
            dup2(null, 2);
            execlp("openbox", "openbox", "--sm-disable", static_cast<char*>(nullptr));
            _exit(127);
        }
        Display* display = XOpenDisplay(nullptr);
        if (!display) return;
        // A window manager owns the selection WM_S<screen> while it runs.
        Atom selection = XInternAtom(display, "WM_S0", False);
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        bool owner = false;
        while (!owner && std::chrono::steady_clock::now() < until) {
            owner = XGetSelectionOwner(display, selection) != None;
            if (!owner) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        running_ = owner && framesAWindow(display, until);
        XCloseDisplay(display);
    }
    ~WindowManager() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    bool running() const { return running_; }

private:
    // Owning the screen comes early in its start: it is ready once it has
    // put a window of ours into a frame. A window shown before then may be
    // missed, and SDL then waits for ever for it to be mapped.
    static bool framesAWindow(Display* display, std::chrono::steady_clock::time_point until) {
        Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
        XSelectInput(display, probe, StructureNotifyMask);
        XMapWindow(display, probe);
        XFlush(display);
        bool framed = false;
        XEvent e;
        for (int tick = 1; !framed && std::chrono::steady_clock::now() < until; ++tick) {
            if (XCheckTypedWindowEvent(display, probe, ReparentNotify, &e)) {
                framed = true;
            } else if (tick % 50 == 0) {
                // Shown while it was still starting, the window went by it: show it again.
                XUnmapWindow(display, probe);
                XMapWindow(display, probe);
                XFlush(display);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        }
        XDestroyWindow(display, probe);
        XSync(display, False);
        return framed;
    }

    pid_t pid_ = -1;
    bool running_ = false;
};

}  // namespace testsupport
