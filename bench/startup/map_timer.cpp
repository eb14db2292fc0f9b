// map-timer: starts a program and reports how long it took until its first
// top-level window with a given title was mapped on the X server, and the
// program's peak resident memory. Used by scripts/measure-startup.sh to
// compare the game with a bare Qt window under the same X server.
//
//   map-timer TITLE SETTLE_MS COMMAND [ARGUMENTS...]
//
// Prints "map_ms=<milliseconds> cpu_ms=<milliseconds> peak_kb=<kilobytes>":
// the wall time until the window was mapped, the processor time the
// program's threads had used by then (which a busy machine disturbs far
// less than the wall time), and the peak resident memory of the whole run.
// After the window is mapped the program runs SETTLE_MS more (so that work
// it put off until after its first window counts in the peak), then it is
// ended with SIGTERM.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kGiveUpMs = 20000;

double nowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The window's title: _NET_WM_NAME (UTF-8) when set, else WM_NAME.
std::string titleOf(Display* display, Window window) {
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data != nullptr) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
        if (!title.empty()) return title;
    }
    XTextProperty text{};
    if (XGetWMName(display, window, &text) != 0 && text.value != nullptr) {
        title.assign(reinterpret_cast<char*>(text.value), text.nitems);
        XFree(text.value);
    }
    return title;
}

// Processor time of all the program's threads so far, from the scheduler's
// nanosecond counts.
double cpuMs(pid_t child) {
    const std::string tasks = "/proc/" + std::to_string(child) + "/task";
    DIR* folder = opendir(tasks.c_str());
    if (folder == nullptr) return 0;
    double total = 0;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] == '.') continue;
        if (FILE* file = std::fopen((tasks + "/" + entry->d_name + "/schedstat").c_str(), "r")) {
            unsigned long long ns = 0;
            if (std::fscanf(file, "%llu", &ns) == 1) total += static_cast<double>(ns) / 1e6;
            std::fclose(file);
        }
    }
    closedir(folder);
    return total;
}

bool hasEnded(pid_t child) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0;
}

// Waits for events on the display until the deadline; false on time-out or
// when the program ended without a window.
bool waitForEvent(Display* display, pid_t child, double deadline) {
    constexpr int kLookEveryMs = 50;
    while (XPending(display) == 0) {
        const double left = deadline - nowMs();
        if (left <= 0 || hasEnded(child)) return false;
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, std::min(static_cast<int>(left) + 1, kLookEveryMs));
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: map-timer TITLE SETTLE_MS COMMAND [ARGUMENTS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    const int settleMs = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "map-timer: no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double started = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[3], argv + 3);
        std::perror("map-timer: exec");
        _exit(127);
    }
    double mapped = -1;
    double cpu = 0;
    const double deadline = started + kGiveUpMs;
    while (mapped < 0 && waitForEvent(display, child, deadline)) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify) continue;
        const double at = nowMs();
        const double used = cpuMs(child);
        // Qt sets the title before it maps a window; a window of a name we
        // do not want (a message box, say) is passed over.
        if (titleOf(display, event.xmap.window) == wanted) {
            mapped = at;
            cpu = used;
        }
    }
    if (mapped >= 0) usleep(static_cast<useconds_t>(settleMs) * 1000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (mapped < 0) {
        std::fprintf(stderr, "map-timer: no window \"%s\" was mapped\n", wanted.c_str());
        return 1;
    }
    std::printf("map_ms=%.1f cpu_ms=%.1f peak_kb=%ld\n", mapped - started, cpu, usage.ru_maxrss);
    return 0;
}
