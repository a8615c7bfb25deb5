// The game's window: made full screen at the desktop size, switched to a window by Alt+Enter.
#include <SDL_mouse.h>
#include <SDL_video.h>

#include <string>

#include "platform/callbacks.h"
#include "platform/clock.h"
#include "platform/framework.h"
#include "platform/sdl/framework_errors.h"
#include "platform/sdl/framework_state.h"
#include "platform/sdl/full_screen.h"

namespace {

bool IsFullScreen(SDL_Window* window) {
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
}

}  // namespace

bool CreateGameWindow(const char* title) {
    FrameworkState& framework = Framework();
    framework.title = title;
    if (framework.window != nullptr) {
        SDL_SetWindowTitle(framework.window, title);
        return true;
    }
    // The context made later for the device must match the window's pixel format.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    framework.window = SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, DesktopWidth(), DesktopHeight(),
        SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_RESIZABLE);
    if (framework.window == nullptr) {
        FailFramework(std::string("Could not create the window: ") + SDL_GetError());
        return false;
    }
    // Keyboard only: no text input, which would start an input method.
    SDL_StopTextInput();
    ApplyCursorSettings();
    return true;
}

void SetCursorInFullScreen(bool shown) {
    Framework().cursorShownInFullScreen = shown;
    ApplyCursorSettings();
}

void ApplyCursorSettings() {
    const FrameworkState& framework = Framework();
    const bool fullScreen = framework.window != nullptr && IsFullScreen(framework.window);
    SDL_ShowCursor(!fullScreen || framework.cursorShownInFullScreen ? SDL_ENABLE : SDL_DISABLE);
}

void SwitchWindowMode(bool fullScreen) {
    SDL_Window* window = Framework().window;
    if (window == nullptr) {
        return;
    }
    if (fullScreen) {
        // Sized to the desktop first: without a window manager nothing else would resize it.
        SDL_SetWindowSize(window, DesktopWidth(), DesktopHeight());
        SDL_SetWindowPosition(window, 0, 0);
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    } else {
        // Three quarters of the desktop each way keeps the desktop's shape, which is the
        // picture's, so it shows without bars until the player resizes the window.
        SDL_SetWindowFullscreen(window, 0);
        SDL_SetWindowSize(window, DesktopWidth() * 3 / 4, DesktopHeight() * 3 / 4);
        SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    ApplyCursorSettings();
}

namespace {

// A change of presentation. The picture keeps its size; the game still goes through a reset, in
// which it reads the desktop size anew for its text rectangles.
void SwitchWithDevice(bool fullScreen) {
    FrameworkState& framework = Framework();
    const bool wasUsable = framework.lifecycle.Usable();
    framework.lifecycle.Lose();
    SwitchWindowMode(fullScreen);
    std::string failure;
    if (wasUsable && !framework.lifecycle.Reset(failure)) {
        FailFramework(failure);
    }
}

}  // namespace

void ToggleFullScreen() {
    FrameworkState& framework = Framework();
    if (framework.window == nullptr) {
        return;
    }
    SwitchWithDevice(!IsFullScreen(framework.window));
    if (RegisteredCallbacks().windowMode != nullptr) {
        RegisteredCallbacks().windowMode(IsFullScreen(framework.window));
    }
}

void SetFullScreen(bool fullScreen) {
    FrameworkState& framework = Framework();
    if (framework.window == nullptr || IsFullScreen(framework.window) == fullScreen) {
        return;
    }
    SwitchWithDevice(fullScreen);
}
