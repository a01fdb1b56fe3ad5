// startup-watch PROGRAM [ARGUMENT ...]: runs a program on the X display and prints, tab-separated,
// the milliseconds from its exec to the mapping of its first top-level window, its exit status
// after the window is closed as a window manager closes it, and its peak resident memory in KiB.
// Meant for a bare X server: with no window manager, a program's top-level windows are children
// of the root window, so their mapping shows there.
#include <X11/Xlib.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int TimeoutMs = 20000;

int Fail(const char* message) {
    std::fprintf(stderr, "startup-watch: %s\n", message);
    return 1;
}

// Waits for the next event, or gives up when the program has ended or the time is up.
bool NextEvent(Display* display, XEvent& event, pid_t program) {
    const auto start = std::chrono::steady_clock::now();
    while (XPending(display) == 0) {
        if (waitpid(program, nullptr, WNOHANG) != 0 ||
            std::chrono::steady_clock::now() - start > std::chrono::milliseconds(TimeoutMs)) {
            return false;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 10);
    }
    XNextEvent(display, &event);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        return Fail("usage: startup-watch PROGRAM [ARGUMENT ...]");
    }
    Display* display = XOpenDisplay(nullptr);
    for (int tries = 0; display == nullptr && tries < 20; ++tries) { // a server still starting
        usleep(100000);
        display = XOpenDisplay(nullptr);
    }
    if (display == nullptr) {
        return Fail("cannot open the X display (is DISPLAY set?)");
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto started = std::chrono::steady_clock::now();
    const pid_t program = fork();
    if (program < 0) {
        return Fail("cannot fork");
    }
    if (program == 0) {
        execvp(argv[1], argv + 1);
        std::perror("startup-watch: exec");
        _exit(127);
    }

    XEvent event{};
    Window window = 0;
    while (window == 0) {
        if (!NextEvent(display, event, program)) {
            kill(program, SIGKILL);
            return Fail("the program mapped no window");
        }
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            window = event.xmap.window;
        }
    }
    const double mappedMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count();

    // Let it finish its first paint, then close it the way a window manager's close box does.
    usleep(300000);
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &close);
    XFlush(display);

    int status = 0;
    rusage usage{};
    alarm(TimeoutMs / 1000); // a program that ignores the close ends the watch
    if (wait4(program, &status, 0, &usage) != program) {
        kill(program, SIGKILL);
        return Fail("the program did not end when its window was closed");
    }
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("%.1f\t%d\t%ld\n", mappedMs, exitStatus, usage.ru_maxrss);
    XCloseDisplay(display);
    return 0;
}
