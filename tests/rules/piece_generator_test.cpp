// The piece generator's draws, shapes and mix, the level-up bomb and the queue's advance.
#include "rules/piece_generator.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>

#include "rules/game_state.h"
#include "rules/game_timers.h"
#include "support/field_text.h"
#include "support/rules_loop.h"

namespace {

class GeneratorTest : public ::testing::Test {
  protected:
    void SetUp() override { StartRulesFromScratch(); }
};

// The value rand() gives after `draws` calls following srand(seed).
int NextDrawAfter(unsigned seed, int draws) {
    std::srand(seed);
    for (int i = 0; i < draws; ++i) {
        std::rand();
    }
    return std::rand();
}

}  // namespace

// Every piece of a game follows from these; a different generator would deal different games.
TEST(RandomSequenceTest, TheCLibrarySequenceOfSeedOne) {
    std::srand(1);
    const int expected[] = {1804289383, 846930886, 1681692777, 1714636915, 1957747793};
    for (const int value : expected) {
        EXPECT_EQ(std::rand(), value);
    }
}

TEST_F(GeneratorTest, TheFirstPieceOfASeedFollowsTheOrderOfDraws) {
    struct Case {
        unsigned seed;
        const char* piece;
        int draws;  // calls of rand the piece takes
    };
    // Worked out from the seeds' raw sequences: chance, kind or colour, five shape cells, then a
    // letter per cube.
    const Case cases[] = {
        {1, "kind 0 at (0, 15) colour O frame 41./52./3..", 12},
        {5, "kind 0 at (0, 15) colour B frame .../.1./...", 8},   // the lone centre stays put
        {34, "kind 0 at (0, 15) colour G frame .0./7../...", 9},  // drawn as (1, 1) and (2, 0)
        {23, "kind 1 at (0, 15) colour W frame .../.#./...", 2},
        {4, "kind 2 at (0, 15) colour W frame .../.#./...", 2},
        {72, "kind 3 at (0, 15) colour W frame .../.#./...", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        const int next = NextDrawAfter(c.seed, c.draws);
        std::srand(c.seed);
        GeneratePiece();
        EXPECT_EQ(DescribePiece(GameState.CurrentPiece), c.piece);
        EXPECT_EQ(std::rand(), next);
    }
}

TEST_F(GeneratorTest, ThousandsOfPiecesKeepTheShapeRulesAndTheMix) {
    constexpr int PieceCount = 5000;
    const std::set<uint32_t> pieceColours(PieceColours, PieceColours + PieceColourCount);
    int kinds[4] = {};
    std::set<std::string> ordinaryShapes;
    std::srand(2024);
    for (int n = 0; n < PieceCount; ++n) {
        GeneratePiece();
        const Piece& piece = GameState.CurrentPiece;
        const std::string described = DescribePiece(piece);
        ASSERT_GE(piece.PieceKind, Ordinary);
        ASSERT_LE(piece.PieceKind, ColourBomb);
        ++kinds[piece.PieceKind];
        EXPECT_EQ(piece.Row, 0);
        EXPECT_EQ(piece.Column, SpawnColumn);
        if (piece.PieceKind != Ordinary) {
            EXPECT_EQ(described.substr(described.find("colour")), "colour W frame .../.#./...");
            continue;
        }
        EXPECT_EQ(pieceColours.count(piece.Colour), 1u) << described;
        std::string shape;
        for (const auto& frameRow : piece.Shape) {
            for (const int32_t cell : frameRow) {
                shape += static_cast<char>('0' + cell);
            }
        }
        ordinaryShapes.insert(shape);
        EXPECT_EQ(shape[2] + shape[5] + shape[8], 3 * '0') << "frame column 2: " << described;
        const bool loneCentre = shape == "000010000";
        EXPECT_TRUE(loneCentre || shape[0] == '1' || shape[1] == '1') << described;
    }
    // 32 equally likely draws; the seven with more than the centre and an empty top row move up,
    // and four of them become shapes that are also drawn as they stand.
    EXPECT_EQ(ordinaryShapes.size(), 28u);
    EXPECT_NEAR(100.0 * kinds[Ordinary] / PieceCount, 90.0, 1.5);
    EXPECT_NEAR(100.0 * kinds[Drill] / PieceCount, 4.7, 0.9);
    EXPECT_NEAR(100.0 * kinds[Paint] / PieceCount, 4.8, 0.9);
    EXPECT_NEAR(100.0 * kinds[ColourBomb] / PieceCount, 0.5, 0.3);
}

TEST_F(GeneratorTest, ADueLevelUpMakesOneColourBombWhateverTheDraws) {
    struct Case {
        int32_t score, bonusLevel;
        int32_t kind, bonusLevelAfter;
    };
    // Seed 1 draws an ordinary piece when no level-up is due.
    const Case cases[] = {
        {4999, 0, Ordinary, 0},
        {5000, 0, ColourBomb, 1},
        {12000, 0, ColourBomb, 2},  // several levels crossed: still one bomb
        {12000, 2, Ordinary, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        GameState.Score = c.score;
        GameState.BonusLevel = c.bonusLevel;
        const int thirdDraw = NextDrawAfter(1, 2);
        std::srand(1);
        GeneratePiece();
        EXPECT_EQ(GameState.CurrentPiece.PieceKind, c.kind);
        EXPECT_EQ(GameState.BonusLevel, c.bonusLevelAfter);
        if (c.kind == ColourBomb) {
            // The kind draw is made and overruled; the next piece is left to chance again.
            EXPECT_EQ(std::rand(), thirdDraw);
            std::srand(1);
            std::rand();
            std::rand();
            GeneratePiece();
            EXPECT_EQ(GameState.CurrentPiece.PieceKind, Ordinary);
        }
    }
}

TEST_F(GeneratorTest, AdvanceQueueMovesSlotZeroOutAndANewPieceIntoSlotNine) {
    for (int32_t slot = 0; slot < PreviewSlotCount; ++slot) {
        // Rows tell the pieces apart.
        GameState.PreviewQueue.Slots[slot] = PieceFromText(slot, 3, {"01.", "...", "..."});
    }
    PreviewQueueSlots before = GameState.PreviewQueue;

    std::srand(1);
    AdvanceQueue();

    EXPECT_EQ(DescribePiece(GameState.CurrentPiece), DescribePiece(before.Slots[0]));
    for (int32_t slot = 0; slot < PreviewSlotCount - 1; ++slot) {
        EXPECT_EQ(DescribePiece(GameState.PreviewQueue.Slots[slot]),
                  DescribePiece(before.Slots[slot + 1]));
    }
    EXPECT_EQ(DescribePiece(GameState.PreviewQueue.Slots[9]),
              "kind 0 at (0, 15) colour O frame 41./52./3..");
}
