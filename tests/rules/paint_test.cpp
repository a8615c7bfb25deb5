// The Paint: the region it recolours, and a Paint or ColourBomb that ends on the floor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

class PaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        StartRulesFromScratch();
        NewGame();
        EnterPlay();
    }
};

}  // namespace

// Regions join through shared sides only: the blue cube touching at a corner keeps its colour.
TEST_F(PaintTest, ItGivesTheRegionItLandsOnANewColourDrawnUntilItDiffers) {
    PlaceOnFloor(0, {
                        "....B7..",
                        "B1B2....",
                        "..B3B4O0",
                        "..G0B5..",
                    });
    GameState.CurrentPiece = BonusPiece(Paint, 19, -1);  // its cube at (20, 0), over (21, 0)
    const std::string next = DescribePiece(GameState.PreviewQueue.Slots[0]);
    std::srand(2);  // draws blue, the region's own colour, then yellow

    Wait(250);

    EXPECT_EQ(FloorText(0, 4, 4), (std::vector<std::string>{
                                      "....B7..",
                                      "Y1Y2....",
                                      "..Y3Y4O0",
                                      "..G0Y5..",
                                  }));
    EXPECT_EQ(DescribePiece(GameState.CurrentPiece), next);
    EXPECT_EQ(GameState.Score, 0);
}

TEST_F(PaintTest, APaintOrABombOnTheFloorChangesNothing) {
    for (const int32_t kind : {Paint, ColourBomb}) {
        SCOPED_TRACE(kind);
        StartRulesFromScratch();
        NewGame();
        EnterPlay();
        const std::vector<std::string> floor = {"R1....", "R2..G3"};
        PlaceOnFloor(0, floor);
        GameState.CurrentPiece = BonusPiece(kind, 22, 0);  // its cube at (23, 1)
        const std::string next = DescribePiece(GameState.PreviewQueue.Slots[0]);

        Wait(250);

        EXPECT_EQ(DescribePiece(GameState.CurrentPiece), next);
        EXPECT_EQ(FloorText(0, 2, 3), floor);
        EXPECT_EQ(GameState.Score, 0);
        EXPECT_EQ(GameState.GameFlags & CellsClearing, 0u);
        EXPECT_EQ(ArmedInterval(BombClearTimer), -1);
    }
}
