// The points of a removal, shown for a moment where its cubes were.
#include "render/clear_points.h"

#include "render/render_fixture.h"

namespace {

class ClearPoints : public RenderTest {
  protected:
    // The gold texts drawn; each stands on a shadow of its own, drawn first.
    std::vector<const TextCommand*> Shown() {
        Recorder().ClearLog();
        DrawClearPoints();
        const auto texts = CommandsOf<TextCommand>(Log());
        std::vector<const TextCommand*> gold;
        for (size_t i = 0; i < texts.size(); ++i) {
            if ((texts[i]->argb & 0xFFFFFFu) != 0xFFC24Au) {
                continue;
            }
            EXPECT_GE(i, 1u);
            if (i == 0) {
                continue;
            }
            const TextCommand& shadow = *texts[i - 1];
            EXPECT_EQ(shadow.text, texts[i]->text);
            EXPECT_EQ(shadow.argb & 0xFFFFFFu, 0u);
            EXPECT_GT(shadow.rect.left, texts[i]->rect.left);
            EXPECT_GT(shadow.rect.top, texts[i]->rect.top);
            gold.push_back(texts[i]);
        }
        EXPECT_EQ(texts.size(), 2 * gold.size());
        return gold;
    }

    static GameEvent Removal(GameEventKind kind, int32_t points, CellArea area) {
        return GameEvent{.kind = kind, .count = 1, .points = points, .area = area};
    }
};

int32_t MiddleX(const TextRect& rect) {
    return (rect.left + rect.right) / 2;
}

int32_t MiddleY(const TextRect& rect) {
    return (rect.top + rect.bottom) / 2;
}

}  // namespace

TEST_F(ClearPoints, ShowWhereTheCubesWereAndRiseUntilTheyGo) {
    sim::SetClock(1000);
    // A square at the left of the field and low, a row in the middle above it.
    NoteClearPoints(Removal(GameEventKind::SquaresRemoved, 54, {19, 2, 21, 4}));
    NoteClearPoints(Removal(GameEventKind::RowsRemoved, 120, {10, 0, 10, 31}));
    const auto texts = Shown();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "+54");
    EXPECT_EQ(texts[1]->text, "+120");
    EXPECT_EQ(texts[0]->font, Id(ArialFont));
    EXPECT_EQ(texts[0]->argb >> 24, 0xFFu);
    // Column 0 stands at the screen's left, row 23 at the bottom.
    EXPECT_LT(MiddleX(texts[0]->rect), MiddleX(texts[1]->rect));
    EXPECT_GT(MiddleY(texts[0]->rect), MiddleY(texts[1]->rect));
    EXPECT_NEAR(MiddleX(texts[1]->rect), 102 + 922 / 2, 30) << "a row's points in its middle";
    const int32_t startY = MiddleY(texts[0]->rect);

    sim::SetClock(1000 + ClearPointsShownMs * 3 / 4);
    const auto later = Shown();
    ASSERT_EQ(later.size(), 2u);
    EXPECT_LT(MiddleY(later[0]->rect), startY) << "they rise";
    EXPECT_LT(later[0]->argb >> 24, 0xFFu) << "and fade";

    sim::SetClock(1000 + ClearPointsShownMs);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(ClearPoints, OnlyRemovalsThatScoreInAGameInSight) {
    sim::SetClock(50);
    NoteClearPoints(Removal(GameEventKind::PieceLanded, 0, {5, 5, 5, 5}));
    NoteClearPoints(Removal(GameEventKind::SquaresStartClearing, 0, {5, 5, 7, 7}));
    NoteClearPoints(Removal(GameEventKind::RowsRemoved, 0, {5, 0, 5, 31}));
    GameState.GameFlags = MenuShown;  // the game that plays on under the menu
    NoteClearPoints(Removal(GameEventKind::SquaresRemoved, 18, {5, 5, 7, 7}));
    EXPECT_TRUE(Shown().empty());
    GameState.GameFlags = Started;
    NoteClearPoints(Removal(GameEventKind::ColourBombDetonated, 30, {0, 0, 23, 31}));
    const auto texts = Shown();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]->text, "+30");
}
