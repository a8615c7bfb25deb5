// A recording device with every texture slot and font filled, for tests of what a frame draws.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/sim/recording_device.h"
#include "platform/sim/sim_framework.h"
#include "platform/sim/sim_platform.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "shell/entry.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"

// Slots and fonts hold objects of the fixture's device, each with its own id; the game state is
// an empty field in a running game, with the rectangles the device reset would set.
class RenderTest : public ::testing::Test {
  protected:
    void UseDesktop(int32_t width, int32_t height) {
        sim::Reset();
        sim::ResetFramework();
        sim::SetDesktopSize(width, height);
        ReleaseResources();
        ResetProgramToStart();
        ComputeScreenLayout();
        device_ = std::make_unique<RecordingDevice>(width, height);
        for (Texture*& slot : InterfaceTextures) {
            slot = NewTexture();
        }
        for (Texture*& slot : BackgroundTextures) {
            slot = NewTexture();
        }
        for (Texture*& slot : LetterTextures) {
            slot = NewTexture();
        }
        for (Texture*& slot : BonusTextures) {
            slot = NewTexture();
        }
        OverlayTexture = NewTexture();
        LetterInkTexture = NewTexture();
        SettingsBackdropTexture = NewTexture();
        ArialFont = device_->CreateFont(FontDesc{"Arial", 25, 12});
        CourierFont = device_->CreateFont(FontDesc{"Courier New", 18, 9});
        EXPECT_NE(ArialFont, nullptr);
        EXPECT_NE(CourierFont, nullptr);
        MessageTextRect = TextRect{ScreenLayout.ViewTenth, 100, width, height};
        GameState.GameFlags = Started;
        device_->ClearLog();
    }

    void SetUp() override { UseDesktop(1024, 768); }
    void TearDown() override { ReleaseResources(); }

    RecordingDevice& Recorder() { return *device_; }
    const std::vector<DeviceCommand>& Log() const { return device_->Log(); }

    // Whether back faces were culled at each draw of the log, in the order of Draws(), with the
    // culling at the end of the log last; the log starts with culling off.
    std::vector<bool> CullingAtEachDraw() const {
        std::vector<bool> culling;
        bool cull = false;
        for (const DeviceCommand& command : Log()) {
            if (const auto* state = std::get_if<RenderStateCommand>(&command)) {
                if (state->state == RenderState::CullBackFaces) {
                    cull = state->value != 0;
                }
            } else if (std::holds_alternative<DrawCommand>(command)) {
                culling.push_back(cull);
            }
        }
        culling.push_back(cull);
        return culling;
    }

    // The draws from one buffer, by its id, in their order.
    std::vector<DrawSnapshot> DrawsFrom(ObjectName bufferId) const {
        std::vector<DrawSnapshot> draws;
        for (const DrawSnapshot& draw : device_->Draws()) {
            if (draw.bufferId == bufferId) {
                draws.push_back(draw);
            }
        }
        return draws;
    }

    static ObjectName Id(const Texture* texture) { return RecordingDevice::IdOf(texture); }
    static ObjectName Id(const Font* font) { return RecordingDevice::IdOf(font); }

    // An ordinary piece of one colour with the given cubes, letter 0 on each.
    static Piece PieceOf(std::initializer_list<std::pair<int32_t, int32_t>> cubes,
                         int32_t kind = Ordinary) {
        Piece piece{};
        piece.Colour = 0xFF0078E8u;
        piece.PieceKind = kind;
        for (const auto& [row, column] : cubes) {
            piece.Shape[row][column] = 1;
        }
        return piece;
    }

  private:
    // A one-pixel picture: the device refuses an empty one, and a null slot would make every
    // texture check pass.
    Texture* NewTexture() {
        DdsImage image;
        image.levels.push_back(DdsLevel{1, 1, {255, 255, 255, 255}});
        Texture* texture = device_->CreateTexture(image);
        EXPECT_NE(texture, nullptr);
        return texture;
    }

    static void ReleaseResources() {
        ReleaseDeviceResources();
        ReleaseFrameBuffers();
    }

    std::unique_ptr<RecordingDevice> device_;
};
