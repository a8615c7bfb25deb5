// The GL device leaves out clears and draws that cannot change a pixel. The heaviest game view,
// drawn from the data folder's own textures after a menu frame as the game draws it, must come
// out byte for byte the same with every clear and draw made, and from fewer fragments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "menu_from_data_folder.h"
#include "platform/sdl/gl_device_options.h"
#include "platform/sdl/offscreen_gl.h"
#include "render/frame_composition.h"
#include "rules/game_timers.h"
#include "shell/device_callbacks.h"
#include "support/heaviest_game_view.h"

namespace {

struct Drawn {
    std::vector<uint8_t> rgba;
    uint64_t fragments = 0;
};

Drawn DrawFrame(Device& device, bool omitting) {
    SetGlDeviceOmissions(device, omitting);
    std::vector<FragmentPass> passes;
    CountGlDeviceFragments(device, &passes);
    OnFrameDraw(device, 0.0, 0.0f);
    CountGlDeviceFragments(device, nullptr);
    SetGlDeviceOmissions(device, true);
    Drawn drawn;
    for (const FragmentPass& pass : passes) {
        drawn.fragments += pass.fragments;
    }
    int32_t width = 0, height = 0;
    EXPECT_TRUE(ReadBackFrame(device, drawn.rgba, width, height));
    return drawn;
}

TEST(OmittedWorkPixels, HeaviestGameViewIsTheSameWithEveryClearAndDrawMade) {
    const struct { int32_t width, height; } screens[] = {{1024, 768}, {1280, 1024}, {1920, 1080}};
    char folder[PATH_MAX];
    ASSERT_NE(getcwd(folder, sizeof folder), nullptr);
    // The loader opens the game's files relative to the working directory.
    ASSERT_EQ(chdir(MORVEK_GAME_DIR), 0);
    // Kept for the whole run, as the GL tests keep theirs: the driver does not give back all it
    // took for a context that is destroyed, and the leak checker would report it.
    static OffscreenGl* offscreens[std::size(screens)] = {};
    for (size_t i = 0; i < std::size(screens); ++i) {
        const auto& screen = screens[i];
        std::string error;
        if (offscreens[i] == nullptr) {
            offscreens[i] = CreateOffscreenGl(screen.width, screen.height, error);
        }
        OffscreenGl* offscreen = offscreens[i];
        ASSERT_NE(offscreen, nullptr) << error;
        Device& device = OffscreenDevice(*offscreen);
        ASSERT_TRUE(BringUpMenuFromDataFolder(device, screen.width, screen.height));
        OnFrameDraw(device, 0.0, 0.0f);
        FillHeaviestGameView();

        const Drawn everything = DrawFrame(device, false);
        const Drawn omitting = DrawFrame(device, true);
        EXPECT_TRUE(everything.rgba == omitting.rgba) << screen.width << " x " << screen.height;
        // A frame that can copy what the one before kept, rather than draw it anew.
        const Drawn copying = DrawFrame(device, true);
        EXPECT_TRUE(everything.rgba == copying.rgba) << screen.width << " x " << screen.height;
        EXPECT_LT(omitting.fragments, everything.fragments)
            << screen.width << " x " << screen.height;
        // The camera's sway moves the field's background; from the second step on, the opening
        // before it is copied.
        for (int32_t sway = 1; sway <= 2; ++sway) {
            SwayOffset += 1.0f;
            const Drawn swayedEverything = DrawFrame(device, false);
            const Drawn swayed = DrawFrame(device, true);
            EXPECT_TRUE(swayedEverything.rgba == swayed.rgba)
                << screen.width << " x " << screen.height << ", sway " << sway;
            EXPECT_FALSE(swayed.rgba == copying.rgba) << screen.width << " x " << screen.height;
        }

        OnDeviceLost();
        OnDeviceDestroyed();
    }
    ASSERT_EQ(chdir(folder), 0);
}

}  // namespace
