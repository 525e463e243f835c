// tramvel-close-window [--wait] PID TITLE [SECONDS]: waits until process
// PID has a window with this title, then asks it to close as a window
// manager's close box does (WM_DELETE_WINDOW); with --wait it only waits.
// Other programs on the same display may show the same title, hence the
// process id (_NET_WM_PID). Exits 0 when the window was there, 1 when it did
// not turn up in time (default 60 s), 2 on wrong use or without a display.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Other programs' windows can go while the tree is walked; a request about
// one of them then fails (BadWindow), and that window is simply no match.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

long ProcessOf(Display* display, Window window)
{
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    const Atom property = XInternAtom(display, "_NET_WM_PID", False);
    if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &after, &data) == Success &&
        data) {
        if (items == 1 && format == 32)
            pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
        XFree(data);
    }
    return pid;
}

Window FindByTitle(Display* display, Window window, long pid, const char* title)
{
    char* name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool match = std::strcmp(name, title) == 0 && ProcessOf(display, window) == pid;
        XFree(name);
        if (match)
            return window;
    }
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i)
            found = FindByTitle(display, children[i], pid, title);
        if (children)
            XFree(children);
    }
    return found;
}

} // namespace

int main(int argc, char** argv)
{
    const bool waitOnly = argc > 1 && std::strcmp(argv[1], "--wait") == 0;
    const int first = 1 + waitOnly;
    if (argc < first + 2) {
        std::fprintf(stderr, "usage: %s [--wait] PID TITLE [SECONDS]\n", argv[0]);
        return 2;
    }
    const long pid = std::atol(argv[first]);
    const char* title = argv[first + 1];
    const int seconds = argc > first + 2 ? std::atoi(argv[first + 2]) : 60;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no display\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    Window window = 0;
    while (!(window = FindByTitle(display, DefaultRootWindow(display), pid, title))) {
        if (std::chrono::steady_clock::now() > deadline) {
            std::fprintf(stderr, "%s: no window \"%s\"\n", argv[0], title);
            XCloseDisplay(display);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }

    if (waitOnly) {
        XCloseDisplay(display);
        return 0;
    }

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}
