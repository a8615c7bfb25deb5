// The frame: fixed render states, the frame's geometry, the screen the flags call for, the
// version and frame-rate lines, and the release of the frame's buffers.
#include "render/frame_composition.h"

#include "platform/device.h"
#include "platform/framework.h"
#include "render/frame_viewports.h"
#include "render/panel_text.h"
#include "render/playfield_drawing.h"
#include "render/preview_pieces.h"
#include "render/screen_bands.h"
#include "render/screen_text.h"
#include "render/screens.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "rules/player_settings.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"
#include "view/view_placement.h"

namespace {

constexpr uint32_t OpaqueBlack = 0xFF000000u;

void SetFixedRenderStates(Device& device) {
    device.SetRenderState(RenderState::DepthEnable, 1);
    device.SetRenderState(RenderState::AlphaBlendEnable, 1);
    device.SetRenderState(RenderState::SourceBlend, BlendSourceAlpha);
    device.SetRenderState(RenderState::DestinationBlend, BlendInverseSourceAlpha);
}

void ClearViewport(Device& device, const Viewport& viewport) {
    device.SetViewport(viewport);
    device.Clear(true, OpaqueBlack, 1.0f);
}

// At the top right of the view area, in whatever viewport is set: two lines of 20/768 of the
// view height from 10/768 down, taller than the Courier font at every size so that neither cuts
// the other. No rate is shown until the framework has measured one: the loading screen's frame
// comes before any, and none while the player's settings hide it.
void DrawVersionAndFrameRate() {
    const int32_t viewHeight = ScreenLayout.ViewHeight;
    const ScreenPoint origin = ViewOrigin();
    const int32_t right = origin.x + ScreenLayout.ViewWidth - viewHeight * 8 / 768;
    const int32_t left = right - viewHeight * 200 / 768;
    const int32_t top = origin.y + viewHeight * 10 / 768;
    const int32_t line = viewHeight * 20 / 768;
    DrawWhiteText(CourierFont, "v.1.01", TextRect{left, top, right, top + line},
                  TextRight | TextVCenter);
    const float framesPerSecond = FramesPerSecond();
    if (PlayerSettings.FrameRateShown && framesPerSecond >= 1.0f) {
        DrawWhiteText(CourierFont, FrameRateText(framesPerSecond),
                      TextRect{left, top + line, right, top + 2 * line}, TextRight | TextVCenter);
    }
}

void DrawViewBackdrop(Device& device) {
    device.SetViewport(ViewAreaViewport());
    if (ScreenQuadBuffer != nullptr) {
        device.SetStreamSource(ScreenQuadBuffer, 0, ScreenVertexStride);
        device.SetVertexFormat(VertexFormat::Screen);
        device.SetTexture(InterfaceTextures[GameViewBackdropSlot]);
        device.DrawTriangleStrip(0, 2);
    }
    device.SetVertexFormat(VertexFormat::Cube);
}

void DrawGameView(Device& device) {
    // The field's background picture continues into the bands.
    DrawScreenBands(device, BackgroundTextures[GameState.BackgroundIndex]);
    ClearViewport(device, FieldViewport());
    ClearViewport(device, SidePanelViewport());
    for (int32_t cell = 1; cell <= PreviewSlotCount; ++cell) {
        ClearViewport(device, PreviewViewport(cell));
    }
    DrawViewBackdrop(device);
    // The 3D passes draw over the backdrop.
    device.Clear(false, OpaqueBlack, 1.0f);

    device.SetViewport(FieldViewport());
    DrawPlayfield(device);
    DrawVersionAndFrameRate();

    DrawPreviewStrip(device);

    device.SetViewport(SidePanelViewport());
    DrawPanelStats(device);
}

// The first row whose flags are all set wins; the game view needs none.
struct ScreenChoice {
    uint32_t requiredFlags;
    void (*draw)(Device& device);
};
constexpr ScreenChoice ScreenChoices[] = {
    {Loading, DrawLoadingScreen},
    {MenuShown | OptionsScreen, DrawOptionsScreen},
    {MenuShown | BestScoreScreen, DrawBestScoreScreen},
    {MenuShown, DrawMenuScreen},
    {0, DrawGameView},
};

void DrawScreenOfFlags(Device& device) {
    const uint32_t flags = GameState.GameFlags;
    for (const ScreenChoice& choice : ScreenChoices) {
        if ((flags & choice.requiredFlags) == choice.requiredFlags) {
            choice.draw(device);
            return;
        }
    }
}

}  // namespace

std::string FrameRateText(float framesPerSecond) {
    // NaN or a rate past what the integer holds reads 0 rather than an undefined conversion.
    const bool measurable = framesPerSecond >= 0.0f && framesPerSecond < 1.0e9f;
    const int32_t whole = measurable ? static_cast<int32_t>(framesPerSecond) : 0;
    return std::to_string(whole) + " fps";
}

void OnFrameDraw(Device& device, double, float) {
    SetFixedRenderStates(device);
    if (device.BeginScene()) {
        device.Clear(true, 0x00000000u, 1.0f);
        BuildFrameGeometry(device);
        ClearViewport(device, ScreenViewport());
        DrawScreenOfFlags(device);
        DrawVersionAndFrameRate();
        device.EndScene();
    }
    ReleaseFrameBuffers();
}
