// The frame: render states, the viewports of the game view, the dispatch on the game flags, the
// version and frame-rate lines, and the buffers released on every path.
#include "render/frame_composition.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

#include "render/placed_commands.h"
#include "render/render_fixture.h"
#include "rules/menu_state.h"
#include "rules/player_settings.h"

namespace {

// Tests here set the global game state, draw one frame into the recording device and then read
// back its log of commands and draws. Nothing is compared as pixels.
class FrameComposition : public RenderTest {
  protected:
    void DrawFrame() { OnFrameDraw(Recorder(), 0.0, 0.0f); }
};

// A viewport in screen pixels with the full depth range from 0 to 1, for comparing whole Viewport
// values with the recorded ones.
Viewport Rect(uint32_t x, uint32_t y, uint32_t width, uint32_t height) {
    return Viewport{x, y, width, height, 0.0f, 1.0f};
}

// The expected geometry for one desktop size, in screen pixels. At 1920 x 1080 the view area is
// 1440 wide and starts at (1920 - 1440) / 2 = 240, which leaves a band of 240 on each side. The
// ten preview cells run from right to left: the first at 1536, the last at 1536 - 9 * 144 = 240.
struct GameViewCase {
    int32_t desktopWidth, desktopHeight;
    Viewport screen, field, sidePanel, viewArea;
    uint32_t previewTop, previewSize, firstPreviewX, lastPreviewX;
    // The part of the screen the view area leaves free, strip by strip.
    std::vector<Viewport> bands;
    // At the top right of the view area, two lines of 20/768 of its height.
    TextRect versionLine, frameRateLine;
};

// Joins the frame fixture with the parameter interface, so that TEST_P can use both DrawFrame and
// GetParam.
class GameViewViewports : public FrameComposition,
                          public ::testing::WithParamInterface<GameViewCase> {};

}  // namespace

TEST_P(GameViewViewports, ClearsAndDrawsEachPartInItsOwnViewport) {
    const GameViewCase& c = GetParam();
    UseDesktop(c.desktopWidth, c.desktopHeight);
    // The game view's backdrop is the view quad of the last menu frame.
    GameState.GameFlags = MenuShown;
    DrawFrame();
    GameState.GameFlags = Started;
    // Drops the commands of the menu frame; the exact counts and positions below are those of the
    // game frame alone.
    Recorder().ClearLog();
    DrawFrame();

    std::vector<Viewport> previews;
    for (uint32_t cell = 0; cell < 10; ++cell) {
        previews.push_back(Rect(c.firstPreviewX - cell * c.previewSize, c.previewTop, c.previewSize,
                                c.previewSize));
    }
    // Checks the case's own numbers before they are used: ten steps to the left must end at the
    // stated last cell.
    ASSERT_EQ(previews.back().x, c.lastPreviewX);
    // The viewports in the order the frame sets them: screen, field, side panel and ten previews
    // for the clears, then the view area for the backdrop, then field, previews and side panel
    // again for the drawing. That makes 26, and the clear checks below index into the first 14 of
    // them.
    std::vector<Viewport> expected = {c.screen, c.field, c.sidePanel};
    expected.insert(expected.end(), previews.begin(), previews.end());
    expected.insert(expected.end(), {c.viewArea, c.field});
    expected.insert(expected.end(), previews.begin(), previews.end());
    expected.push_back(c.sidePanel);
    // The bands are drawn strip by strip, and the whole screen set again after them.
    std::vector<Viewport> expectedSet = expected;
    if (!c.bands.empty()) {
        // Both inserts go to position 1, so the second pushes the first back. The result is
        // screen, bands, screen, field and so on. `expected` itself stays without the bands,
        // because the clears are matched against it by index.
        expectedSet.insert(expectedSet.begin() + 1, c.screen);
        expectedSet.insert(expectedSet.begin() + 1, c.bands.begin(), c.bands.end());
    }

    std::vector<Viewport> set;
    for (const ViewportCommand* call : CommandsOf<ViewportCommand>(Log())) {
        set.push_back(call->viewport);
    }
    EXPECT_EQ(set, expectedSet);

    // The first clear is of whatever viewport the last frame left; then every part of the game
    // view opaque black, and the depth alone under the backdrop.
    const auto clears = WithViewports<ClearCommand>(Log());
    // One clear at the start of the frame, thirteen for the screen, field, side panel and ten
    // previews, and one of the depth under the backdrop.
    ASSERT_EQ(clears.size(), 15u);
    EXPECT_TRUE(clears[0].command->target);
    EXPECT_EQ(clears[0].command->argb, 0x00000000u);
    for (size_t i = 1; i < 14; ++i) {
        EXPECT_TRUE(clears[i].command->target) << "clear " << i;
        EXPECT_EQ(clears[i].command->argb, 0xFF000000u) << "clear " << i;
        // Clear 0 has no entry in `expected`, so clear i belongs to entry i - 1.
        EXPECT_EQ(clears[i].viewport, expected[i - 1]) << "clear " << i;
    }
    EXPECT_FALSE(clears[14].command->target);
    EXPECT_EQ(clears[14].viewport, c.viewArea);

    // On a screen of another shape the field's background picture, enlarged, fills the bands
    // first, each strip in its own viewport; then the backdrop is the view quad in the view area,
    // drawn with interface texture 0.
    auto draws = Recorder().Draws();
    // Stops the test here if there is no draw beyond the bands, since the band loop and the look
    // at draws[0] after the erase index without a check of their own.
    ASSERT_GT(draws.size(), c.bands.size());
    for (size_t i = 0; i < c.bands.size(); ++i) {
        EXPECT_EQ(draws[i].textureId, Id(BackgroundTextures[GameState.BackgroundIndex]));
        EXPECT_EQ(draws[i].viewport, c.bands[i]);
        EXPECT_EQ(draws[i].startVertex, static_cast<uint32_t>(CoverQuadVertex));
    }
    // Takes the band draws off the copied list, so that index 0 is the backdrop on every desktop,
    // with or without bands.
    draws.erase(draws.begin(), draws.begin() + static_cast<std::ptrdiff_t>(c.bands.size()));
    EXPECT_EQ(draws[0].textureId, Id(InterfaceTextures[0]));
    EXPECT_EQ(draws[0].format, VertexFormat::Screen);
    EXPECT_EQ(draws[0].stride, 28u);
    EXPECT_EQ(draws[0].viewport, c.viewArea);
    const auto quad = VerticesOf<ScreenVertex>(draws[0]);
    ASSERT_EQ(quad.size(), 4u);
    // Corner 0 of the strip is the top left and corner 3 the bottom right, so these two fix the
    // whole rectangle. The positions are screen pixels and include the view area's offset.
    EXPECT_EQ(quad[0].x, static_cast<float>(c.viewArea.x));
    EXPECT_EQ(quad[0].y, static_cast<float>(c.viewArea.y));
    EXPECT_EQ(quad[3].x, static_cast<float>(c.viewArea.x + c.viewArea.width));
    EXPECT_EQ(quad[3].y, static_cast<float>(c.viewArea.y + c.viewArea.height));

    // The version and frame-rate lines after the playfield, and again at the end, each time in
    // the top right corner of the view area.
    const auto texts = WithViewports<TextCommand>(Log());
    // The five statistics between them.
    ASSERT_EQ(texts.size(), 9u);
    // Each pair gives the index of a version line, with its frame-rate line right after it, and
    // the viewport then in force. Two lines, five statistics and two lines make the nine texts, so
    // the second pair starts at 7. The text rectangles are the same both times although the
    // viewports differ, as they are given in screen pixels.
    const std::pair<size_t, Viewport> lines[] = {{0, c.field}, {7, c.sidePanel}};
    for (const auto& [first, viewport] : lines) {
        EXPECT_EQ(texts[first].command->text, "v.1.01");
        EXPECT_EQ(texts[first].command->rect, c.versionLine);
        EXPECT_EQ(texts[first + 1].command->text, "60 fps");
        EXPECT_EQ(texts[first + 1].command->rect, c.frameRateLine);
        for (size_t i = first; i < first + 2; ++i) {
            EXPECT_EQ(texts[i].command->font, Id(CourierFont));
            EXPECT_EQ(texts[i].command->format, TextRight | TextVCenter);
            EXPECT_EQ(texts[i].command->argb, 0xFFFFFFFFu);
            EXPECT_EQ(texts[i].viewport, viewport);
        }
    }
    for (size_t i = 2; i < 7; ++i) {
        EXPECT_EQ(texts[i].viewport, c.sidePanel) << "statistic " << i - 2;
    }
}

// The view area stands centred: every part of the game view moves by the same offset.
INSTANTIATE_TEST_SUITE_P(
    Desktops, GameViewViewports,
    ::testing::Values(GameViewCase{1024,
                                   768,
                                   Rect(0, 0, 1024, 768),
                                   Rect(102, 0, 922, 666),
                                   Rect(0, 0, 102, 666),
                                   Rect(0, 0, 1024, 768),
                                   666,
                                   102,
                                   922,
                                   4,
                                   {},
                                   {816, 10, 1016, 30},
                                   {816, 30, 1016, 50}},
                      GameViewCase{1920,
                                   1080,
                                   Rect(0, 0, 1920, 1080),
                                   Rect(384, 0, 1296, 936),
                                   Rect(240, 0, 144, 936),
                                   Rect(240, 0, 1440, 1080),
                                   936,
                                   144,
                                   1536,
                                   240,
                                   {Rect(0, 0, 240, 1080), Rect(1680, 0, 240, 1080)},
                                   {1388, 14, 1669, 42},
                                   {1388, 42, 1669, 70}},
                      GameViewCase{1280,
                                   1024,
                                   Rect(0, 0, 1280, 1024),
                                   Rect(128, 32, 1152, 832),
                                   Rect(0, 32, 128, 832),
                                   Rect(0, 32, 1280, 960),
                                   864,
                                   128,
                                   1152,
                                   0,
                                   {Rect(0, 0, 1280, 32), Rect(0, 992, 1280, 32)},
                                   {1020, 44, 1270, 69},
                                   {1020, 69, 1270, 94}}));

TEST_F(FrameComposition, FixedRenderStatesComeBeforeTheScene) {
    DrawFrame();
    const std::vector<RenderStateCommand> expected = {
        {RenderState::DepthEnable, 1},
        {RenderState::AlphaBlendEnable, 1},
        {RenderState::SourceBlend, BlendSourceAlpha},
        {RenderState::DestinationBlend, BlendInverseSourceAlpha},
    };
    // Four states and the command after them must exist before the log is indexed.
    ASSERT_GE(Log().size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        // Yields null when the entry is another kind of command. As the comparison starts at entry
        // 0, any command slipped in before or between the states fails here.
        const auto* state = std::get_if<RenderStateCommand>(&Log()[i]);
        ASSERT_NE(state, nullptr) << "call " << i;
        EXPECT_EQ(*state, expected[i]) << "call " << i;
    }
    EXPECT_TRUE(std::holds_alternative<BeginSceneCommand>(Log()[expected.size()]));
}

namespace {

struct DispatchCase {
    uint32_t flags;
    int32_t backdropSlot;  // the interface texture of the first draw
    size_t versionLines;   // once after a screen, twice in the game view
};

}  // namespace

// Several flags may be set at once, and the rows fix which one wins: Loading before the options,
// the options before the best scores, those before the plain menu. Without MenuShown the options
// and best-score flags choose nothing, and the game view is drawn.
TEST_F(FrameComposition, GameFlagsChooseTheScreenFirstMatchFirst) {
    // The options row expects backdrop slot 11, the value set here, so the two have to change
    // together.
    OptionValue = 11;
    const DispatchCase cases[] = {
        {Loading | MenuShown, 13, 1},
        {Loading | MenuShown | OptionsScreen, 13, 1},
        {MenuShown | OptionsScreen | BestScoreScreen, 11, 1},
        {MenuShown | BestScoreScreen, 12, 1},
        {MenuShown, 1, 1},
        {Started, 0, 2},
        {OptionsScreen | BestScoreScreen | GameOver, 0, 2},
    };
    for (const DispatchCase& c : cases) {
        GameState.GameFlags = c.flags;
        Recorder().ClearLog();
        DrawFrame();
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << c.flags);
        const auto& draws = Recorder().Draws();
        ASSERT_FALSE(draws.empty());
        // The backdrop is the first draw as long as the desktop leaves no bands; in the game view
        // on a screen of another shape the band strips would come before it.
        EXPECT_EQ(draws[0].textureId, Id(InterfaceTextures[c.backdropSlot]));
        size_t versionLines = 0;
        for (const TextCommand* text : CommandsOf<TextCommand>(Log())) {
            versionLines += text->text == "v.1.01";
        }
        EXPECT_EQ(versionLines, c.versionLines);
        const auto texts = CommandsOf<TextCommand>(Log());
        // The frame-rate line is the last text of the frame on each of these screens.
        EXPECT_EQ(texts.back()->text, "60 fps");
    }
}

// Goes through the loading screen, the menu, the running game and the paused game. After each
// frame the three global buffer pointers must be null and the device must count no live vertex
// buffer, so that nothing is carried into the next frame.
TEST_F(FrameComposition, BuffersAreReleasedOnEveryPathScreenQuadsFirst) {
    for (const uint32_t flags : {Loading | MenuShown, MenuShown, Started, Started | Paused}) {
        GameState.GameFlags = flags;
        Recorder().ClearLog();
        DrawFrame();
        SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << flags);
        EXPECT_EQ(FieldCubeBuffer, nullptr);
        EXPECT_EQ(PreviewCubeBuffer, nullptr);
        EXPECT_EQ(ScreenQuadBuffer, nullptr);
        EXPECT_EQ(Recorder().Objects(ObjectKind::VertexBuffer).Live(), 0);
        // Released after the scene ended, the screen quads first, the field batch last.
        std::vector<ObjectName> created, released;
        for (const CreateObjectCommand* command : CommandsOf<CreateObjectCommand>(Log())) {
            created.push_back(command->name);
        }
        for (const ReleaseObjectCommand* command : CommandsOf<ReleaseObjectCommand>(Log())) {
            released.push_back(command->name);
        }
        // The reversed creation order is the expected release order: buffers created as A, B, C
        // must go as C, B, A. Comparing whole lists also catches a buffer released twice or not at
        // all.
        EXPECT_EQ(released, std::vector<ObjectName>(created.rbegin(), created.rend()));
    }
}

// When the device refuses to begin a scene, the four render states have already been set, since
// they come before it. Nothing may follow: no buffer, draw or text, and no end of a scene that
// never began.
TEST_F(FrameComposition, RefusedSceneBuildsAndDrawsNothingAndHoldsNoBuffer) {
    Recorder().SetSceneAvailable(false);
    DrawFrame();
    EXPECT_EQ(CommandsOf<RenderStateCommand>(Log()).size(), 4u);
    EXPECT_TRUE(CommandsOf<CreateObjectCommand>(Log()).empty());
    EXPECT_TRUE(Recorder().Draws().empty());
    EXPECT_TRUE(CommandsOf<TextCommand>(Log()).empty());
    EXPECT_TRUE(CommandsOf<EndSceneCommand>(Log()).empty());
    EXPECT_EQ(Recorder().Objects(ObjectKind::VertexBuffer).Live(), 0);
}

// Before the framework has measured a rate (the loading screen's frame comes first) the version
// stands alone: no "0 fps".
TEST_F(FrameComposition, NoFrameRateLineUntilARateIsMeasured) {
    for (const uint32_t flags : {Loading | MenuShown, MenuShown, Started}) {
        GameState.GameFlags = flags;
        // The limit is one whole frame per second. At 0.5 the text would be cut to "0 fps", so the
        // line is left out; at 1.0 it appears.
        for (const auto& [rate, shown] : {std::pair{0.0f, false}, std::pair{0.5f, false},
                                          std::pair{1.0f, true}, std::pair{60.0f, true}}) {
            sim::SetFramesPerSecond(rate);
            Recorder().ClearLog();
            DrawFrame();
            SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << flags << ", " << rate);
            size_t rateLines = 0, versionLines = 0;
            for (const TextCommand* text : CommandsOf<TextCommand>(Log())) {
                rateLines += text->text.ends_with(" fps");
                versionLines += text->text == "v.1.01";
            }
            // The game view draws the version twice and the other screens once, so counting
            // against the version lines suits them all without a number for each screen.
            EXPECT_EQ(rateLines, shown ? versionLines : 0u);
            // Without this a frame with no text at all would pass, as 0 equals 0.
            EXPECT_GE(versionLines, 1u);
        }
    }
}

// The fraction is cut off, not rounded: 59.9 gives 59. NaN and infinity read as 0, because
// converting them to an integer is undefined in C++. A rate of 0 still has a text here; leaving
// the line out is decided when the frame is drawn.
TEST(FrameRateText, WholeFramesPerSecond) {
    const std::pair<float, const char*> cases[] = {
        {60.0f, "60 fps"},
        {59.9f, "59 fps"},
        {0.0f, "0 fps"},
        {1000.0f, "1000 fps"},
        {std::numeric_limits<float>::quiet_NaN(), "0 fps"},
        {std::numeric_limits<float>::infinity(), "0 fps"},
    };
    for (const auto& [rate, text] : cases) {
        EXPECT_EQ(FrameRateText(rate), text) << rate;
    }
}

TEST_F(FrameComposition, TheFrameRateLineFollowsThePlayersSetting) {
    for (const uint32_t flags : {MenuShown, Started}) {
        for (const bool shown : {true, false}) {
            // Set anew before each frame, so the second pass also shows that switching the setting
            // off takes effect on the very next draw.
            PlayerSettings.FrameRateShown = shown;
            GameState.GameFlags = flags;
            Recorder().ClearLog();
            DrawFrame();
            size_t versionLines = 0, rateLines = 0;
            for (const TextCommand* text : CommandsOf<TextCommand>(Log())) {
                versionLines += text->text == "v.1.01";
                // Matches the exact text, so the test depends on a rate of 60 being in force,
                // which it does not set itself.
                rateLines += text->text == "60 fps";
            }
            SCOPED_TRACE(testing::Message()
                         << "flags 0x" << std::hex << flags << " shown " << shown);
            // With the setting on, each version line has its frame-rate line; with it off there is
            // none, while the check below makes sure that the version is still drawn.
            EXPECT_EQ(rateLines, shown ? versionLines : 0u);
            EXPECT_GT(versionLines, 0u);
        }
    }
}
