// The heaviest game-view frame, shared by the render benchmarks: the state, the texture slots
// and the passes of one frame.
#pragma once

#include "platform/dds.h"
#include "platform/device.h"
#include "platform/sim/sim_platform.h"
#include "render/frame_composition.h"
#include "render/playfield_drawing.h"
#include "render/preview_pieces.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "support/heaviest_game_view.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

// The simulated desktop the layout is computed from.
inline void UseDesktop(int32_t width, int32_t height) {
    sim::Reset();
    sim::SetDesktopSize(width, height);
    ComputeScreenLayout();
}

// The game shows its menu before any game, and the game view's backdrop is the view quad of the
// last menu frame: one menu frame first, so that the frames measured draw what the game draws.
inline void DrawOneMenuFrame(Device& device) {
    GameState = GameStateRecord{};
    GameState.GameFlags = MenuShown;
    OnFrameDraw(device, 0.0, 0.0f);
}

inline void FillTextureSlots(Device& device) {
    DdsImage pixel;
    pixel.levels.push_back(DdsLevel{1, 1, {255, 255, 255, 255}});
    for (Texture*& slot : InterfaceTextures) {
        slot = device.CreateTexture(pixel);
    }
    for (Texture*& slot : BackgroundTextures) {
        slot = device.CreateTexture(pixel);
    }
    for (Texture*& slot : LetterTextures) {
        slot = device.CreateTexture(pixel);
    }
    for (Texture*& slot : BonusTextures) {
        slot = device.CreateTexture(pixel);
    }
    OverlayTexture = device.CreateTexture(pixel);
}

inline void DrawGameViewPasses(Device& device) {
    BuildFrameGeometry(device);
    DrawPlayfield(device);
    DrawPreviewStrip(device);
    ReleaseFrameBuffers();
}
