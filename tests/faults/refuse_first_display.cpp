// Preloaded into the game: its first connection to the X server fails, as a busy server may
// refuse one, and the ones after it succeed.
#include <X11/Xlib.h>
#include <dlfcn.h>

extern "C" Display* XOpenDisplay(const char* name) {
    using OpenDisplay = Display* (*)(const char*);
    static const auto open = reinterpret_cast<OpenDisplay>(dlsym(RTLD_NEXT, "XOpenDisplay"));
    static bool refused = false;
    if (!refused) {
        refused = true;
        return nullptr;
    }
    return open(name);
}
