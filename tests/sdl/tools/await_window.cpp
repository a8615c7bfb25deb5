// await-window [--box | --gone] TITLE SECONDS: waits until a window titled TITLE is shown
// (mapped) and prints its id. With --box it waits for a dialog window, as SDL's message boxes
// are, which carry the same title as the game's window; with --gone, until no window titled
// TITLE is shown any more. Fails when SECONDS pass first.
//
// It waits on the X server's events (windows created, mapped, renamed, unmapped, destroyed),
// never polling; the windows there already are looked at first.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

enum class Wait { ForWindow, ForBox, UntilGone };

struct Wanted {
    std::string title;
    Wait wait = Wait::ForWindow;
};

struct Atoms {
    Atom name, utf8, type, dialog;
};

// Windows may go away while they are looked at: their errors mean "not this one".
int IgnoreErrors(Display*, XErrorEvent*) {
    return 0;
}

std::optional<std::string> TitleOf(Display* display, Window window, const Atoms& atoms) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    // SDL sets the UTF-8 title on every window; its message boxes have no other.
    if (XGetWindowProperty(display, window, atoms.name, 0, 1024, False, atoms.utf8, &type, &format,
                           &count, &left, &data) != Success) {
        return std::nullopt;
    }
    std::optional<std::string> title;
    if (type == atoms.utf8 && data != nullptr) {
        title.emplace(reinterpret_cast<char*>(data), count);
    }
    if (data != nullptr) {
        XFree(data);
    }
    return title;
}

bool IsDialog(Display* display, Window window, const Atoms& atoms) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, atoms.type, 0, 16, False, XA_ATOM, &type, &format,
                           &count, &left, &data) != Success) {
        return false;
    }
    bool dialog = false;
    if (type == XA_ATOM && data != nullptr) {
        const Atom* types = reinterpret_cast<Atom*>(data);
        for (unsigned long index = 0; index < count; ++index) {
            dialog |= types[index] == atoms.dialog;
        }
    }
    if (data != nullptr) {
        XFree(data);
    }
    return dialog;
}

// A shown window with the title, of the kind waited for (any kind until they are gone).
bool Matches(Display* display, Window window, const Atoms& atoms, const Wanted& wanted) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) == 0 ||
        attributes.map_state != IsViewable || TitleOf(display, window, atoms) != wanted.title) {
        return false;
    }
    return wanted.wait == Wait::UntilGone ||
           IsDialog(display, window, atoms) == (wanted.wait == Wait::ForBox);
}

// The first top-level window that matches. Each is watched for its property changes as well,
// since a new window's title may come after it is mapped.
std::optional<Window> FindShown(Display* display, const Atoms& atoms, const Wanted& wanted) {
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
    std::optional<Window> found;
    for (unsigned int index = 0; index < count; ++index) {
        XSelectInput(display, children[index], PropertyChangeMask);
        if (!found && Matches(display, children[index], atoms, wanted)) {
            found = children[index];
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

long long MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    return duration_cast<milliseconds>(deadline - steady_clock::now()).count();
}

}  // namespace

int main(int argc, char** argv) {
    Wanted wanted;
    int first = 1;
    if (argc > 1 && std::strcmp(argv[1], "--box") == 0) {
        wanted.wait = Wait::ForBox;
        first = 2;
    } else if (argc > 1 && std::strcmp(argv[1], "--gone") == 0) {
        wanted.wait = Wait::UntilGone;
        first = 2;
    }
    if (argc != first + 2) {
        std::fprintf(stderr, "usage: await-window [--box | --gone] TITLE SECONDS\n");
        return 2;
    }
    wanted.title = argv[first];
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[first + 1]));

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "await-window: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const Atoms atoms{XInternAtom(display, "_NET_WM_NAME", False),
                      XInternAtom(display, "UTF8_STRING", False),
                      XInternAtom(display, "_NET_WM_WINDOW_TYPE", False),
                      XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False)};

    // Watching first, then looking: nothing that changes in between is missed. Every change of a
    // top-level window has all of them looked at again.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    for (;;) {
        const std::optional<Window> shown = FindShown(display, atoms, wanted);
        if (wanted.wait == Wait::UntilGone && !shown) {
            break;
        }
        if (wanted.wait != Wait::UntilGone && shown) {
            std::printf("%lu\n", *shown);
            break;
        }
        const long long left = MillisecondsLeft(deadline);
        pollfd ready{ConnectionNumber(display), POLLIN, 0};
        if (XPending(display) == 0 && (left <= 0 || poll(&ready, 1, static_cast<int>(left)) <= 0)) {
            std::fprintf(
                stderr, "await-window: a window titled %s %s within %s s\n", wanted.title.c_str(),
                wanted.wait == Wait::UntilGone ? "still shown" : "not shown", argv[first + 1]);
            return 1;
        }
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
        }
    }
    XCloseDisplay(display);
    return 0;
}
