// startup-watch [--quiet MS] [--limit S] --key "LEFT TOP WIDTH HEIGHT"
//               --display "LEFT TOP WIDTH HEIGHT" PROGRAM [ARG ...]
// startup-watch [--quiet MS] [--limit S] --frame-only PROGRAM [ARG ...]
// Starts a window program on the X display and prints, tab-separated, in milliseconds from the fork
// unless said otherwise:
//   mapped  the MapNotify of its top-level window
//   frame   its first frame: the last damage to the window before it stays unchanged for the quiet
//           time (--quiet, 100 ms)
//   cpu     the time its threads spent on a core up to the first frame, ended ones too
//   waiting the time its threads still running spent ready to run but waiting for a core, up to
//           the first frame
//   click   from an XTest click (press and release) on the key's centre, made once the window is
//           idle, to the first damage inside the display's rectangle
//   memory  its peak resident memory (VmHWM) 500 ms after the map, before any input, in KiB
//   status  its exit status after the window is closed as a window manager's close box does
// With --frame-only it prints mapped and frame alone and then ends the program with SIGTERM, whose
// default action ends it at once: a profiler it runs under (callgrind) counts up to the first
// frame and the quiet time after it. --limit gives the seconds allowed to the map and again to the
// first frame (20), for a program slowed down by such a profiler.
// The places are in the window's client coordinates. Meant for a bare X server: with no window
// manager, the window is a child of the root window at its own place, and nothing else draws.
// Exits 1, saying why, when it cannot measure: the program ended, showed no window or drew nothing.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <optional>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using TClock = std::chrono::steady_clock;
using namespace std::chrono_literals;

TClock::duration StartLimit = 20s;  // to the map and to the first damage: a loaded machine is slow
TClock::duration QuietTime = 100ms; // unchanged this long, a frame is finished
constexpr auto MemoryDelay = 500ms; // after the map
constexpr auto ClickLimit = 5s;
constexpr auto CloseLimit = 10s;

struct TRect {
    int Left = 0, Top = 0, Width = 0, Height = 0;

    bool Meets(const TRect& other) const {
        return Left < other.Left + other.Width && other.Left < Left + Width &&
               Top < other.Top + other.Height && other.Top < Top + Height;
    }
};

Display* X = nullptr;
pid_t Program = 0;

[[noreturn]] void Fail(const char* message) {
    std::fprintf(stderr, "startup-watch: %s\n", message);
    if (Program > 0) {
        kill(Program, SIGKILL);
        waitpid(Program, nullptr, 0);
    }
    std::exit(1);
}

double Milliseconds(TClock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

std::optional<TRect> ParseRect(const char* text) {
    TRect rect;
    if (std::sscanf(text, "%d %d %d %d", &rect.Left, &rect.Top, &rect.Width, &rect.Height) != 4 ||
        rect.Width <= 0 || rect.Height <= 0) {
        return std::nullopt;
    }
    return rect;
}

// A whole number from 1 to `most`.
std::optional<long> ParseCount(const char* text, long most) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= 1 && value <= most ? std::optional(value)
                                                                      : std::nullopt;
}

// The next event, or none when the deadline passes first. The program ending meanwhile fails the
// watch: every step here needs it running.
bool NextEvent(XEvent& event, TClock::time_point deadline) {
    while (XPending(X) == 0) {
        int status = 0;
        if (waitpid(Program, &status, WNOHANG) == Program) {
            Program = 0;
            std::fprintf(stderr, "startup-watch: exit status %d, signal %d\n",
                         WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                         WIFSIGNALED(status) ? WTERMSIG(status) : 0);
            Fail("the program ended before it was measured");
        }
        const auto left = deadline - TClock::now();
        if (left <= 0s) {
            return false;
        }
        // Short waits, so an ended program is noticed; the connection wakes the poll at once.
        const auto wait = std::min<TClock::duration>(left, 10ms);
        pollfd connection{ConnectionNumber(X), POLLIN, 0};
        poll(&connection, 1, int(std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
    }
    XNextEvent(X, &event);
    return true;
}

long PeakMemoryKiB() {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", int(Program));
    FILE* status = std::fopen(path, "r");
    if (status == nullptr) {
        Fail("cannot read the program's /proc status");
    }
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmHWM: %ld kB", &kib) == 1) {
            break;
        }
    }
    std::fclose(status);
    if (kib < 0) {
        Fail("no VmHWM in the program's /proc status");
    }
    return kib;
}

struct TCoreTimes {
    double Running = 0, Waiting = 0; // ms
};

// In the scheduler's own nanoseconds: the clock ticks of /proc/PID/stat are too coarse for a
// start-up. The time on a core is the process's CPU clock, which keeps the time of a thread that
// has ended; the waiting is summed over the threads still running.
TCoreTimes CoreTimes() {
    const std::string path = "/proc/" + std::to_string(Program) + "/task/";
    DIR* tasks = opendir(path.c_str());
    if (tasks == nullptr) {
        Fail("cannot read the program's threads in /proc");
    }
    TCoreTimes times;
    while (const dirent* task = readdir(tasks)) {
        const std::string statPath = path + task->d_name + "/schedstat";
        FILE* stat = task->d_name[0] == '.' ? nullptr : std::fopen(statPath.c_str(), "r");
        unsigned long long running = 0, waiting = 0;
        if (stat != nullptr) {
            if (std::fscanf(stat, "%llu %llu", &running, &waiting) == 2) {
                times.Waiting += double(waiting) / 1e6;
            }
            std::fclose(stat);
        }
    }
    closedir(tasks);
    clockid_t clock{};
    timespec running{};
    if (clock_getcpuclockid(Program, &clock) != 0 || clock_gettime(clock, &running) != 0) {
        Fail("cannot read the program's CPU clock");
    }
    times.Running = double(running.tv_sec) * 1e3 + double(running.tv_nsec) / 1e6;
    return times;
}

class TWatch {
public:
    explicit TWatch(int damageEvent) : DamageEvent(damageEvent) {}

    // Handles one event: follows the window's place and notes damage. Returns the damaged area on
    // the screen when the event damaged the window.
    std::optional<TRect> Take(const XEvent& event) {
        if (event.type == ConfigureNotify && event.xconfigure.window == Window) {
            Place = {event.xconfigure.x, event.xconfigure.y, event.xconfigure.width,
                     event.xconfigure.height};
        }
        if (event.type != DamageEvent) {
            return std::nullopt;
        }
        const XRectangle& area = reinterpret_cast<const XDamageNotifyEvent&>(event).area;
        const TRect damaged{area.x, area.y, area.width, area.height};
        if (Window == 0 || !damaged.Meets(Place)) {
            return std::nullopt;
        }
        LastDamage = TClock::now();
        return damaged;
    }

    // Handles events until the window has stayed unchanged for the quiet time, counted from the
    // time given or from a later damage. Returns the time of the last damage, or the time given.
    TClock::time_point Settle(TClock::time_point from, TClock::time_point limit) {
        TClock::time_point last = from;
        XEvent event;
        while (NextEvent(event, last + QuietTime)) {
            if (Take(event)) {
                last = LastDamage;
            }
            if (TClock::now() > limit) {
                Fail("the window never stayed unchanged for 100 ms");
            }
        }
        return last;
    }

    // Handles events until the time given.
    void Idle(TClock::time_point until) {
        XEvent event;
        while (NextEvent(event, until)) {
            Take(event);
        }
    }

    ::Window Window = 0;
    TRect Place; // the window on the screen
    TClock::time_point LastDamage;

private:
    int DamageEvent;
};

} // namespace

int main(int argc, char* argv[]) {
    std::optional<TRect> key, display;
    std::optional<long> quiet = 100, limit = 20;
    bool frameOnly = false;
    int first = 1;
    for (; first < argc && std::string_view(argv[first]).starts_with("--"); ++first) {
        const std::string_view option = argv[first];
        if (option == "--frame-only") {
            frameOnly = true;
        } else if (first + 1 == argc) {
            break;
        } else if (option == "--key") {
            key = ParseRect(argv[++first]);
        } else if (option == "--display") {
            display = ParseRect(argv[++first]);
        } else if (option == "--quiet") {
            quiet = ParseCount(argv[++first], 600000);
        } else if (option == "--limit") {
            limit = ParseCount(argv[++first], 600);
        } else {
            break;
        }
    }
    if (!quiet || !limit || (!frameOnly && (!key || !display)) || first >= argc ||
        std::string_view(argv[first]).starts_with("--")) {
        Fail("usage: startup-watch [--quiet MS] [--limit S] (--key \"LEFT TOP WIDTH HEIGHT\" "
             "--display \"LEFT TOP WIDTH HEIGHT\" | --frame-only) PROGRAM [ARGUMENT ...]");
    }
    QuietTime = std::chrono::milliseconds(*quiet);
    StartLimit = std::chrono::seconds(*limit);

    X = XOpenDisplay(nullptr);
    for (int tries = 0; X == nullptr && tries < 20; ++tries) { // a server still starting
        usleep(100000);
        X = XOpenDisplay(nullptr);
    }
    if (X == nullptr) {
        Fail("cannot open the X display (is DISPLAY set?)");
    }
    int damageEvent = 0, damageError = 0, xtestEvent = 0, xtestError = 0, major = 0, minor = 0;
    if (!XDamageQueryExtension(X, &damageEvent, &damageError)) {
        Fail("the X server has no DAMAGE extension");
    }
    if (!XTestQueryExtension(X, &xtestEvent, &xtestError, &major, &minor)) {
        Fail("the X server has no XTEST extension");
    }
    // Damage to the root window reports drawing in every window on it, in screen coordinates,
    // so the window is watched from before it exists.
    const ::Window root = DefaultRootWindow(X);
    XSelectInput(X, root, SubstructureNotifyMask);
    XDamageCreate(X, root, XDamageReportRawRectangles);
    // The pointer waits in the screen's far corner, over neither window, until the click.
    XTestFakeMotionEvent(X, DefaultScreen(X), DisplayWidth(X, DefaultScreen(X)) - 1,
                         DisplayHeight(X, DefaultScreen(X)) - 1, CurrentTime);
    XSync(X, False);
    TWatch watch(damageEvent + XDamageNotify);

    const TClock::time_point started = TClock::now();
    Program = fork();
    if (Program < 0) {
        Fail("cannot fork");
    }
    if (Program == 0) {
        // What the program prints would mix with the results.
        if (std::freopen("/dev/null", "w", stdout) == nullptr) {
            _exit(126);
        }
        execvp(argv[first], argv + first);
        std::perror("startup-watch: exec");
        _exit(127);
    }

    XEvent event;
    while (watch.Window == 0) {
        if (!NextEvent(event, started + StartLimit)) {
            Fail("the program mapped no window");
        }
        if (event.type == MapNotify && !event.xmap.override_redirect) {
            watch.Window = event.xmap.window;
        }
    }
    const TClock::time_point mapped = TClock::now();
    XWindowAttributes attributes;
    if (XGetWindowAttributes(X, watch.Window, &attributes) == 0) {
        Fail("cannot read the window's place");
    }
    watch.Place = {attributes.x, attributes.y, attributes.width, attributes.height};

    do {
        if (!NextEvent(event, mapped + StartLimit)) {
            Fail("the window was not drawn");
        }
    } while (!watch.Take(event));
    const TClock::time_point frame = watch.Settle(watch.LastDamage, mapped + StartLimit);
    if (frameOnly) {
        kill(Program, SIGTERM);
        int status = 0;
        const TClock::time_point ended = TClock::now();
        while (waitpid(Program, &status, WNOHANG) != Program) {
            if (TClock::now() - ended > StartLimit) { // a profiler writes its count first
                Fail("the program did not end at SIGTERM");
            }
            usleep(2000);
        }
        Program = 0;
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGTERM) {
            Fail("the program did not end with SIGTERM's default action");
        }
        std::printf("%.1f\t%.1f\n", Milliseconds(mapped - started), Milliseconds(frame - started));
        XCloseDisplay(X);
        return 0;
    }
    const TCoreTimes untilFrame = CoreTimes(); // idle since the frame, so nothing is added
    watch.Idle(mapped + MemoryDelay);
    const long memoryKiB = PeakMemoryKiB();

    // The pointer comes to the key first and the window settles from that; then the click.
    watch.Settle(TClock::now(), TClock::now() + StartLimit);
    const int x = watch.Place.Left + key->Left + key->Width / 2;
    const int y = watch.Place.Top + key->Top + key->Height / 2;
    XTestFakeMotionEvent(X, DefaultScreen(X), x, y, CurrentTime);
    XFlush(X);
    watch.Settle(TClock::now(), TClock::now() + StartLimit);
    const TRect onScreen{watch.Place.Left + display->Left, watch.Place.Top + display->Top,
                         display->Width, display->Height};
    const TClock::time_point pressed = TClock::now();
    XTestFakeButtonEvent(X, 1, True, CurrentTime);
    XTestFakeButtonEvent(X, 1, False, CurrentTime);
    XFlush(X);
    std::optional<TClock::time_point> shown;
    while (!shown) {
        if (!NextEvent(event, pressed + ClickLimit)) {
            Fail("the display was not drawn after a click on the key");
        }
        if (const std::optional<TRect> damaged = watch.Take(event);
            damaged && damaged->Meets(onScreen)) {
            shown = watch.LastDamage;
        }
    }

    // Closes the window the way a window manager's close box does.
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = watch.Window;
    close.xclient.message_type = XInternAtom(X, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(X, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(X, watch.Window, False, NoEventMask, &close);
    XFlush(X);
    int status = 0;
    const TClock::time_point closed = TClock::now();
    while (waitpid(Program, &status, WNOHANG) != Program) {
        if (TClock::now() - closed > CloseLimit) {
            Fail("the program did not end when its window was closed");
        }
        usleep(2000);
    }
    Program = 0;
    const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);

    std::printf("%.1f\t%.1f\t%.1f\t%.1f\t%.1f\t%ld\t%d\n", Milliseconds(mapped - started),
                Milliseconds(frame - started), untilFrame.Running, untilFrame.Waiting,
                Milliseconds(*shown - pressed), memoryKiB, exitStatus);
    XCloseDisplay(X);
    return 0;
}
