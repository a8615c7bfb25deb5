// The bands beside the view area are drawn only where they show: every band pixel must come out
// byte for byte as the cover quad drawn over the whole screen leaves it, from fewer fragments.
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "menu_from_data_folder.h"
#include "platform/sdl/gl_device_options.h"
#include "platform/sdl/offscreen_gl.h"
#include "render/frame_viewports.h"
#include "render/screen_bands.h"
#include "render/vertex_batches.h"
#include "shell/device_callbacks.h"
#include "view/device_resources.h"

namespace {

struct Drawn {
    std::vector<uint8_t> rgba;
    uint64_t fragments = 0;
};

// A frame of `drawBands` over a cleared screen, then the view area in opaque black over them,
// as the screens draw it. Every draw is made, none copied from a kept one, so the fragments are
// those of the drawing itself.
template <typename DrawBands>
Drawn DrawBandsFrame(Device& device, DrawBands drawBands) {
    SetGlDeviceOmissions(device, false);
    std::vector<FragmentPass> passes;
    CountGlDeviceFragments(device, &passes);
    EXPECT_TRUE(device.BeginScene());
    EXPECT_TRUE(BuildFrameGeometry(device));
    device.SetViewport(ScreenViewport());
    device.Clear(true, 0x00000000u, 1.0f);
    drawBands();
    device.SetViewport(ViewAreaViewport());
    device.Clear(true, 0xFF000000u, 1.0f);
    device.EndScene();
    ReleaseFrameBuffers();
    CountGlDeviceFragments(device, nullptr);
    SetGlDeviceOmissions(device, true);
    Drawn drawn;
    for (const FragmentPass& pass : passes) {
        if (!pass.clear) {
            drawn.fragments += pass.fragments;
        }
    }
    int32_t width = 0, height = 0;
    EXPECT_TRUE(ReadBackFrame(device, drawn.rgba, width, height));
    return drawn;
}

TEST(ScreenBandPixels, BandsAreTheCoverQuadOverTheWholeScreenFromFewerFragments) {
    const struct {
        int32_t width, height;
        bool bands;
    } screens[] = {{1920, 1080, true}, {1280, 1024, true}, {1024, 768, false}};
    char folder[PATH_MAX];
    ASSERT_NE(getcwd(folder, sizeof folder), nullptr);
    // The loader opens the game's files relative to the working directory.
    ASSERT_EQ(chdir(MORVEK_GAME_DIR), 0);
    // Kept for the whole run, as the GL tests keep theirs: the driver does not give back all it
    // took for a context that is destroyed, and the leak checker would report it.
    static OffscreenGl* offscreens[std::size(screens)] = {};
    for (size_t i = 0; i < std::size(screens); ++i) {
        const auto& screen = screens[i];
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        std::string error;
        if (offscreens[i] == nullptr) {
            offscreens[i] = CreateOffscreenGl(screen.width, screen.height, error);
        }
        ASSERT_NE(offscreens[i], nullptr) << error;
        Device& device = OffscreenDevice(*offscreens[i]);
        ASSERT_TRUE(BringUpMenuFromDataFolder(device, screen.width, screen.height));
        // The field's background behind the menus and the game view, the loading picture's sky
        // behind the loading screen.
        const std::pair<Texture*, BandPart> bandPictures[] = {
            {BackgroundTextures[0], BandPart::WholePicture},
            {InterfaceTextures[LoadingScreenSlot], BandPart::SkyOnly}};
        for (const auto& [picture, part] : bandPictures) {
            const uint32_t quad = part == BandPart::SkyOnly ? SkyQuadVertex : CoverQuadVertex;
            const Drawn wholeScreen = DrawBandsFrame(device, [&] {
                device.SetStreamSource(ScreenQuadBuffer, 0, ScreenVertexStride);
                device.SetVertexFormat(VertexFormat::Screen);
                device.SetTexture(picture);
                device.DrawTriangleStrip(quad, 2);
            });
            const Drawn bandsOnly =
                DrawBandsFrame(device, [&] { DrawScreenBands(device, picture, part); });
            EXPECT_TRUE(wholeScreen.rgba == bandsOnly.rgba)
                << "band part " << static_cast<int>(part);
            if (screen.bands) {
                EXPECT_LT(bandsOnly.fragments, wholeScreen.fragments);
            } else {
                EXPECT_EQ(bandsOnly.fragments, 0u);
            }
        }

        OnDeviceLost();
        OnDeviceDestroyed();
    }
    ASSERT_EQ(chdir(folder), 0);
}

}  // namespace
