// The off-screen GL device: a hidden SDL window whose context the device draws with, and PNG
// files of what it drew.
#include "platform/sdl/offscreen_gl.h"

#include <SDL.h>

#include "platform/sdl/gl_device.h"
#include "platform/sdl/gl_graphics_device.h"

// Static, so the writer cannot clash with another copy linked into the same program.
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

struct OffscreenGl {
    bool ownsVideo = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    Device* device = nullptr;
};

namespace {

constexpr const char* OffscreenDriver = "offscreen";

bool MakeContext(OffscreenGl& offscreen, std::string& error) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    // The device draws into its own target; the window only has to carry the context.
    offscreen.window =
        SDL_CreateWindow("Morvek off-screen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (offscreen.window != nullptr) {
        offscreen.context = SDL_GL_CreateContext(offscreen.window);
    }
    if (offscreen.context != nullptr) {
        return true;
    }
    error = SDL_GetError();
    if (offscreen.window != nullptr) {
        SDL_DestroyWindow(offscreen.window);
    }
    offscreen.window = nullptr;
    return false;
}

// Starts SDL's video on the off-screen driver, or on the usual one when that gives no context.
// The SDL_VIDEODRIVER environment variable, when set, chooses for both tries.
bool StartVideoWithContext(OffscreenGl& offscreen, std::string& error) {
    for (const char* driver : {OffscreenDriver, static_cast<const char*>(nullptr)}) {
        if (driver != nullptr) {
            SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
        } else {
            SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = SDL_GetError();
            continue;
        }
        const bool made = MakeContext(offscreen, error);
        if (!made) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        // The driver is chosen by now; whoever starts SDL's video after us chooses afresh.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (made) {
            return true;
        }
    }
    return false;
}

}  // namespace

OffscreenGl* CreateOffscreenGl(int32_t width, int32_t height, std::string& error) {
    auto* offscreen = new OffscreenGl();
    bool ready = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        ready = MakeContext(*offscreen, error);
    } else {
        ready = offscreen->ownsVideo = StartVideoWithContext(*offscreen, error);
    }
    if (ready) {
        std::unique_ptr<GlDevice> device = GlDevice::Create(width, height, error);
        offscreen->device = device.release();
        ready = offscreen->device != nullptr;
    }
    if (!ready) {
        error = "no off-screen GL: " + error;
        DestroyOffscreenGl(offscreen);
        return nullptr;
    }
    return offscreen;
}

Device& OffscreenDevice(OffscreenGl& offscreen) {
    return *offscreen.device;
}

void DestroyOffscreenGl(OffscreenGl* offscreen) {
    if (offscreen == nullptr) {
        return;
    }
    DestroyGlDevice(offscreen->device);
    if (offscreen->context != nullptr) {
        SDL_GL_DeleteContext(offscreen->context);
    }
    if (offscreen->window != nullptr) {
        SDL_DestroyWindow(offscreen->window);
    }
    if (offscreen->ownsVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    delete offscreen;
}

bool ReadBackFrame(Device& device, std::vector<uint8_t>& rgba, int32_t& width, int32_t& height) {
    auto* glDevice = dynamic_cast<GlDevice*>(&device);
    if (glDevice == nullptr) {
        return false;
    }
    glDevice->ReadPicture(rgba, width, height);
    return true;
}

bool WritePng(const char* path, const std::vector<uint8_t>& rgba, int32_t width, int32_t height) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        return false;
    }
    return stbi_write_png(path, width, height, 4, rgba.data(), width * 4) != 0;
}
