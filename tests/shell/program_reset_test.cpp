// The program's start state: one reset brings every floor back to it, as a fresh process has it,
// whatever a run left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/background_music.h"
#include "audio/sound_effects.h"
#include "platform/keys.h"
#include "platform/sim/recording_device.h"
#include "platform/sim/sim_music.h"
#include "platform/sim/sim_platform.h"
#include "render/screens.h"
#include "render/vertex_batches.h"
#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "rules/menu_state.h"
#include "shell/entry.h"
#include "store/best_score.h"
#include "support/game_folder.h"
#include "ui/gamepad.h"
#include "ui/keyboard.h"
#include "ui/menu.h"
#include "ui/sound_cues.h"
#include "view/device_resources.h"
#include "view/screen_layout.h"
#include "view/texture_loader.h"

namespace {

// What each floor's reset must drop, made for real so that it can be released afterwards.
class ProgramReset : public ::testing::Test {
  protected:
    // From the start state, as a fresh process has it: the first half of the test reads what a
    // first pass says, which an earlier run in this process may have said already.
    void SetUp() override {
        ResetProgramToStart();
        sim::Reset();
        sim::ResetMusic();
        std::filesystem::create_directory("Data");
        std::ofstream(BestScoreFile) << "no number";
    }

    // What a best-score update that keeps the record and a texture load say: each names its
    // problem once, and again only after its floor's reset.
    std::string SaidByAnUpdateAndALoad() {
        ::testing::internal::CaptureStderr();
        UpdateBestScore(0);
        LoadRemainingTextures(device_);
        return ::testing::internal::GetCapturedStderr();
    }

    TemporaryWorkingFolder folder_;
    RecordingDevice device_{1024, 768};
};

}  // namespace

TEST_F(ProgramReset, EveryFloorComesBackToItsStart) {
    const std::string firstSaid = SaidByAnUpdateAndALoad();
    ASSERT_NE(firstSaid, "");
    EXPECT_EQ(SaidByAnUpdateAndALoad(), "");

    // Rules: a game under way, the camera swayed, the menu moved on, the floors wired.
    GameState.GameFlags = Started | Paused;
    GameState.Score = 40;
    SwayOffset = -12.0f;
    SwayDirection = 0;
    MenuItemFlags[NewGameItem] = 0;
    MenuItemFlags[OptionsItem] = 1;
    SelectedMenuItem = OptionsItem;
    OptionValue = OptionMin + 1;
    BestScoreShown = 77;
    GameState.GameFlags |= MenuShown;
    OnKeyDown(KeyDownArrow);
    OnKeyUp(KeyDownArrow);        // a tap that waits for the menu's next tick
    KeyForPadPress(KeyPadSouth);  // a pad button held
    MenuBranchOfFastDrop = MenuFastDropTick;
    UpdateBestScoreHook = UpdateBestScoreWithFanfare;
    // View: a layout, textures, fonts and rectangles.
    sim::SetDesktopSize(1280, 800);
    ComputeScreenLayout();
    DdsImage pixel;
    pixel.levels.push_back(DdsLevel{1, 1, {255, 255, 255, 255}});
    InterfaceTextures[3] = device_.CreateTexture(pixel);
    OverlayTexture = device_.CreateTexture(pixel);
    MakeFontsAndTextRects(device_);
    // Music: the engine and its track.
    StartMusicEngine();
    StartSoundEffects();
    // Render: what a frame built, a buffer it holds, the record's date wired.
    FieldVertexCount = 100;
    PreviewVertexCount = 24;
    QuadVertexCount = 20;
    FieldCubeVertices[50].x = 3.0f;
    ScreenQuadVertices[19].colour = 0xFFFFFFFFu;
    FieldCubeBuffer = device_.CreateVertexBuffer(24);
    RecordDateHook = BestScoreDate;
    std::vector<Texture*> textures = {InterfaceTextures[3], OverlayTexture};
    std::vector<Font*> fonts = {ArialFont, CourierFont};
    VertexBuffer* buffer = FieldCubeBuffer;
    MusicLoader* loader = TrackLoader;
    MusicPerformance* player = TrackPlayer;
    SoundEffectPlayer* effects = EffectPlayer;

    ResetProgramToStart();

    EXPECT_EQ(GameState.GameFlags, Loading | MenuShown);
    EXPECT_EQ(GameState.Score, 0);
    EXPECT_EQ(SwayOffset, 0.0f);
    EXPECT_EQ(SwayDirection, 1);
    EXPECT_EQ(MenuItemFlags[NewGameItem], 1);
    EXPECT_EQ(MenuItemFlags[OptionsItem], 0);
    EXPECT_EQ(SelectedMenuItem, NewGameItem);
    EXPECT_EQ(OptionValue, OptionMin);
    EXPECT_EQ(BestScoreShown, 0);
    EXPECT_EQ(MenuBranchOfFastDrop, nullptr);
    MenuFastDropTick();
    EXPECT_EQ(SelectedMenuItem, NewGameItem) << "the tap was dropped with the rest";
    EXPECT_EQ(KeyForPadRelease(KeyPadSouth), 0u) << "no pad button is down";
    EXPECT_EQ(UpdateBestScoreHook, nullptr);

    EXPECT_EQ(ScreenLayout.ViewWidth, 0);
    EXPECT_EQ(ScreenLayout.CameraHomeX, 0.0f);
    EXPECT_EQ(InterfaceTextures[3], nullptr);
    EXPECT_EQ(OverlayTexture, nullptr);
    EXPECT_EQ(ArialFont, nullptr);
    EXPECT_EQ(CourierFont, nullptr);
    EXPECT_EQ(MessageTextRect, TextRect{});

    EXPECT_EQ(TrackLoader, nullptr);
    EXPECT_EQ(TrackPlayer, nullptr);
    EXPECT_EQ(BackgroundTrack, nullptr);
    EXPECT_EQ(EffectPlayer, nullptr);

    EXPECT_EQ(FieldVertexCount, 0);
    EXPECT_EQ(PreviewVertexCount, 0);
    EXPECT_EQ(QuadVertexCount, 0);
    EXPECT_EQ(FieldCubeVertices[50].x, 0.0f);
    EXPECT_EQ(ScreenQuadVertices[19].colour, 0u);
    EXPECT_EQ(FieldCubeBuffer, nullptr);
    EXPECT_EQ(RecordDateHook, nullptr);

    // The store and the loader name their problems again, as on a first pass.
    EXPECT_EQ(SaidByAnUpdateAndALoad(), firstSaid);

    for (Texture*& texture : textures) {
        ReleaseObject(texture);
    }
    for (Font*& font : fonts) {
        ReleaseObject(font);
    }
    ReleaseObject(buffer);
    ReleaseObject(loader);
    ReleaseObject(player);
    ReleaseObject(effects);
}
