// The full-view screens and the side panel: backdrops, menu items, the best score and the
// statistics.
#include "render/screens.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <tuple>

#include "render/frame_viewports.h"
#include "render/panel_text.h"
#include "render/placed_commands.h"
#include "render/render_fixture.h"
#include "rules/menu_state.h"
#include "rules/player_settings.h"
#include "store/best_score.h"
#include "view/view_placement.h"

namespace {

// Draws one full-view screen or the side panel into the recording device and checks the clears,
// textured quads and texts it logs. DrawScreen builds the frame's geometry, empties the log and
// only then calls the screen's function, so the log holds that screen alone. What a screen shows
// comes from globals such as OptionValue and BestScoreShown, which a test sets before drawing.
// BestScoreScreen adds a temporary working folder and a controlled time zone, because the date
// shown depends on the record file's modification time and on TZ.
class Screens : public RenderTest {
  protected:
    // Builds the menu frame's quads and records `draw` alone.
    void DrawScreen(void (*draw)(Device&)) {
        // Assigned rather than added, so the Started flag set by the fixture is gone before the
        // geometry is built.
        GameState.GameFlags = MenuShown;
        BuildFrameGeometry(Recorder());
        Recorder().ClearLog();
        draw(Recorder());
        // Tests read the log after this release, and may call DrawScreen again, which builds the
        // buffers afresh.
        ReleaseFrameBuffers();
    }

    struct QuadDraw {
        ObjectName texture;
        uint32_t startVertex;
    };
    // Fits only screens whose draws are all view-wide quads: any other format, stride, primitive
    // count or viewport fails here. Texts are not among Draws(), so they need no filtering.
    std::vector<QuadDraw> QuadDraws() {
        std::vector<QuadDraw> quads;
        for (const DrawSnapshot& draw : Recorder().Draws()) {
            EXPECT_EQ(draw.format, VertexFormat::Screen);
            EXPECT_EQ(draw.stride, 28u);
            EXPECT_EQ(draw.primitiveCount, 2u);
            EXPECT_EQ(draw.viewport, ViewAreaViewport());
            quads.push_back({draw.textureId, draw.startVertex});
        }
        return quads;
    }
};

}  // namespace

TEST_F(Screens, EachScreenClearsTheViewAreaAndDrawsItsBackdrop) {
    // The options screen is expected to show the interface texture with this same number, 11.
    OptionValue = 11;
    const std::pair<void (*)(Device&), int32_t> screens[] = {
        {DrawLoadingScreen, 13}, {DrawOptionsScreen, 11}, {DrawBestScoreScreen, 12}};
    for (const auto& [draw, backdrop] : screens) {
        DrawScreen(draw);
        SCOPED_TRACE(backdrop);
        const auto clears = WithViewports<ClearCommand>(Log());
        // An assertion, because both entries are indexed below. The order counts: the clear with
        // colour 0 comes first, then the one that paints the target opaque black.
        ASSERT_EQ(clears.size(), 2u);
        EXPECT_EQ(clears[0].command->argb, 0x00000000u);
        EXPECT_EQ(clears[1].command->argb, 0xFF000000u);
        EXPECT_TRUE(clears[1].command->target);
        EXPECT_EQ(clears[1].viewport, (Viewport{0, 0, 1024, 768}));
        const auto quads = QuadDraws();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].texture, Id(InterfaceTextures[backdrop]));
        EXPECT_EQ(quads[0].startVertex, 0u);
    }
    // A picture page of the options writes no text, unlike the settings page tested further down.
    DrawScreen(DrawOptionsScreen);
    EXPECT_TRUE(CommandsOf<TextCommand>(Log()).empty());
}

TEST_F(Screens, MenuShowsEachItemInItsSelectedOrPlainPicture) {
    const int32_t selected[4] = {0, 0, 1, 0};
    std::copy(std::begin(selected), std::end(selected), MenuItemFlags);
    DrawScreen(DrawMenuScreen);
    const auto quads = QuadDraws();
    ASSERT_EQ(quads.size(), 5u);
    // Each pair is a texture index and a first vertex, four vertices to a quad. After the leading
    // quad, item i takes picture 2 + 2i when plain and the next one when selected: item 2 is
    // selected, so 2 + 4 + 1 = 7, while item 3 stays plain at 8.
    const std::pair<int32_t, uint32_t> expected[5] = {{1, 0}, {2, 4}, {4, 8}, {7, 12}, {8, 16}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(quads[i].texture, Id(InterfaceTextures[expected[i].first])) << "quad " << i;
        EXPECT_EQ(quads[i].startVertex, expected[i].second) << "quad " << i;
    }
}

// One number per bar, top down, each inside the side panel and clear of the one above.
TEST_F(Screens, PanelWritesEachCounterAndTheLevelIntoItsOwnBar) {
    // Five different values, so a counter written into another's bar shows up as a wrong text.
    GameState.Score = 15230;
    GameState.RowsCleared = 12;
    GameState.SquareClears = 3;
    GameState.PiecesPlaced = 407;
    GameState.Level = 2;
    // Called without DrawScreen: the panel issues nothing but text, so it needs no frame geometry,
    // and the fixture has already emptied the log.
    DrawPanelStats(Recorder());
    const auto texts = CommandsOf<TextCommand>(Log());
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_EQ(Log().size(), 5u);  // no device state of its own
    const char* numbers[5] = {"15230", "12", "3", "407", "2"};
    int32_t previousBottom = 0;
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "line " << i);
        EXPECT_EQ(texts[i]->text, numbers[i]);
        EXPECT_EQ(texts[i]->font, Id(CourierFont));
        EXPECT_EQ(texts[i]->format, TextVCenter);
        EXPECT_EQ(texts[i]->argb, 0xFFFFFFFFu);
        const TextRect& rect = texts[i]->rect;
        EXPECT_GT(rect.left, 0);
        EXPECT_LT(rect.right, ScreenLayout.ViewTenth);
        EXPECT_GT(rect.top, previousBottom);
        // A line of the font (18 pixels here) with room above and below.
        EXPECT_GT(rect.bottom - rect.top, 18 + 6);
        previousBottom = rect.bottom;
    }
    // All five bars end in the upper half of the view, above 384 at the fixture's height of 768.
    EXPECT_LT(previousBottom, ScreenLayout.ViewHeight / 2);
}

namespace {

namespace fs = std::filesystem;

// Runs in a fresh folder holding Data/, with TZ its own and the record's date wired as the game
// wires it; all are put back afterwards.
class BestScoreScreen : public Screens {
  protected:
    void SetUp() override {
        Screens::SetUp();
        // A writable array, because mkdtemp replaces the X's in place with the name it made.
        char name[] = "/tmp/morvek-screens-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
        previous_ = fs::current_path();
        fs::current_path(folder_);
        fs::create_directory("Data");
        // Copied into a string, since later setenv calls may invalidate the pointer. An unset TZ
        // leaves savedZone_ empty, which TearDown tells apart from a TZ set to an empty text.
        if (const char* zone = std::getenv("TZ")) {
            savedZone_ = zone;
        }
        RecordDateHook = BestScoreDate;
    }
    void TearDown() override {
        RecordDateHook = nullptr;
        if (savedZone_) {
            setenv("TZ", savedZone_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        // Makes the C library read the restored TZ, so later tests do not go on with the last zone
        // used here.
        tzset();
        // Leaves the folder before it is deleted, so the process is never left in a directory that
        // no longer exists.
        fs::current_path(previous_);
        fs::remove_all(folder_);
        Screens::TearDown();
    }

    // The record file, last written at `seconds` since the epoch.
    static void WriteRecord(time_t seconds) {
        // The temporary stream closes at the end of this statement. The time must be set after
        // that, as writing would stamp the file with the present.
        std::ofstream(BestScoreFile) << "1500";
        const timespec times[2] = {{seconds, 0}, {seconds, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, BestScoreFile, times, 0), 0);
    }

  private:
    fs::path folder_, previous_;
    std::optional<std::string> savedZone_;
};

}  // namespace

TEST_F(BestScoreScreen, DateOfTheRecordInTheZoneSetNowBesideTheScore) {
    WriteRecord(1207559103);  // 7 April 2008, 09:05:03 UTC
    BestScoreShown = 1500;
    // A quarter to three quarters of the 1024 pixel width, at full height. Both texts share it;
    // their formats put the date at the left and the score at the right.
    const TextRect middleHalf{256, 0, 768, 768};
    // A TZ offset is what is added to local time to reach UTC, so its sign looks reversed: JST-9
    // lies nine hours east, and 9:05:03 becomes 18:05:03.
    const std::pair<const char*, const char*> zones[] = {
        {"UTC0", "7th 4 2008  [9:5:3]     "},
        {"EST5", "7th 4 2008  [4:5:3]     "},  // five hours west, asked again on this frame
        {"JST-9", "7th 4 2008  [18:5:3]     "},
    };
    for (const auto& [zone, dateLine] : zones) {
        // No tzset follows, so the expected hours come out only if drawing the date takes up the
        // changed zone by itself.
        setenv("TZ", zone, 1);
        DrawScreen(DrawBestScoreScreen);
        const auto texts = CommandsOf<TextCommand>(Log());
        ASSERT_EQ(texts.size(), 2u) << zone;
        EXPECT_EQ(texts[0]->text, dateLine);
        EXPECT_EQ(texts[0]->font, Id(CourierFont));
        EXPECT_EQ(texts[0]->rect, middleHalf);
        EXPECT_EQ(texts[0]->format, TextVCenter);
        EXPECT_EQ(texts[1]->text, "1500");
        EXPECT_EQ(texts[1]->font, Id(ArialFont));
        EXPECT_EQ(texts[1]->rect, middleHalf);
        EXPECT_EQ(texts[1]->format, TextRight | TextVCenter);
    }
}

TEST_F(BestScoreScreen, RecordWithoutAReadableDateShowsTheScoreAlone) {
    BestScoreShown = 1500;  // no file in the folder: no date to show
    DrawScreen(DrawBestScoreScreen);
    const auto texts = CommandsOf<TextCommand>(Log());
    ASSERT_EQ(texts.size(), 1u);
    // The score comes from BestScoreShown, so it appears even with no file to read.
    EXPECT_EQ(texts[0]->text, "1500");
    EXPECT_EQ(texts[0]->font, Id(ArialFont));
}

TEST_F(BestScoreScreen, NoRecordYetTakesThePlaceOfTheInstallDate) {
    WriteRecord(1207559103);  // the initial record's file, dated when it was copied
    // The file still exists and has a date that could be shown, so it is the record of 0 that must
    // bring up the notice instead.
    std::ofstream(BestScoreFile) << "0";
    BestScoreShown = 0;
    DrawScreen(DrawBestScoreScreen);
    const auto texts = CommandsOf<TextCommand>(Log());
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "No record yet");
    EXPECT_EQ(texts[0]->font, Id(CourierFont));
    EXPECT_EQ(texts[0]->format, TextVCenter);
    EXPECT_EQ(texts[1]->text, "0");
}

TEST_F(Screens, SettingsPageWritesEachRowOverItsBackdropTheChosenOneInGold) {
    OptionValue = SettingsPage;
    // Rows count from 0, so this chooses the key repeat delay.
    SelectedSettingRow = 2;
    // Two values with special wording: a volume of 0 reads "off" rather than a percentage, and no
    // full screen reads "window".
    PlayerSettings.MusicVolumePercent = 0;
    PlayerSettings.FullScreen = false;
    DrawScreen(DrawOptionsScreen);
    const auto quads = QuadDraws();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].texture, Id(SettingsBackdropTexture));

    const char* const expected[][2] = {
        {"Music volume", "off"}, {"Effects volume", "100 %"}, {"Key repeat delay", "150 ms"},
        {"Screen", "window"},    {"Frame rate", "shown"},     {"Landing shadow", "hidden"},
    };
    const auto texts = CommandsOf<TextCommand>(Log());
    // Each row logs its label and then its value, so row 2 is found at texts 4 and 5.
    ASSERT_EQ(texts.size(), 2 * std::size(expected));
    for (size_t row = 0; row < std::size(expected); ++row) {
        SCOPED_TRACE(row);
        const TextCommand& label = *texts[2 * row];
        const TextCommand& value = *texts[2 * row + 1];
        EXPECT_EQ(label.text, expected[row][0]);
        EXPECT_EQ(value.text, expected[row][1]);
        // Both share one strip and are kept apart only by left and right alignment.
        EXPECT_EQ(label.rect, value.rect);
        EXPECT_EQ(label.format, TextVCenter);
        EXPECT_EQ(value.format, TextRight | TextVCenter);
        EXPECT_EQ(label.font, Id(ArialFont));
        const uint32_t colour = row == 2 ? 0xFFFFC24Au : 0xFFDCE4F5u;
        EXPECT_EQ(label.argb, colour);
        EXPECT_EQ(value.argb, colour);
    }
}

TEST_F(Screens, SettingsRowsStayInsideTheViewInOrderAndTallerThanTheirTextAtEverySize) {
    OptionValue = SettingsPage;
    for (const auto& [width, height] : {std::pair{640, 480},
                                        {1024, 768},
                                        {1366, 768},
                                        {1920, 1080},
                                        {1280, 1024},
                                        {3840, 2160}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        UseDesktop(width, height);
        // UseDesktop resets the program's state, so the page is chosen again for each size.
        OptionValue = SettingsPage;
        DrawScreen(DrawOptionsScreen);
        const ScreenPoint origin = ViewOrigin();
        const TextRect view{origin.x, origin.y, origin.x + ScreenLayout.ViewWidth,
                            origin.y + ScreenLayout.ViewHeight};
        // The font the device reset makes for this size: 25/768 of the view height.
        const int32_t textHeight = ScreenLayout.ViewHeight * 25 / 768;
        const auto texts = CommandsOf<TextCommand>(Log());
        ASSERT_EQ(texts.size(), 12u);
        int32_t lastBottom = view.top;
        // Steps over the values, whose rectangles equal their labels'.
        for (size_t row = 0; row < texts.size(); row += 2) {
            const TextRect& strip = texts[row]->rect;
            EXPECT_GE(strip.left, view.left);
            EXPECT_LE(strip.right, view.right);
            // Strictly greater, so neighbouring strips may not even touch, and the first must
            // start below the view's top edge.
            EXPECT_GT(strip.top, lastBottom) << "row " << row / 2;
            EXPECT_GE(strip.bottom - strip.top, textHeight * 2) << "row " << row / 2;
            lastBottom = strip.bottom;
        }
        EXPECT_LT(lastBottom, view.bottom);
    }
}
