/*
 * Plays single tiles on small boards and checks the state that SolverBoard keeps after each play:
 * the bar, the list of free tiles, the target progress and the string of plays. Most boards are
 * built by hand, so kinds and covers are known by tile number. The shuffle tests call BuildAttempt
 * instead, which deals the kinds anew from a seed. The last test covers what Blueprint::From
 * refuses before a board can exist.
 */
#include "support/engine_test.h"
#include "tools/board_fixture.h"

namespace Tumbletile::Tester
{

TEST(SolverBoard, TheThirdTileOfAKindClearsThePairWithoutTakingASlot)
{
    struct Case
    {
        // Tiles, not kinds, put into the bar before the play under test.
        std::vector<int> bar;
        int played;
        std::size_t barAfter;
        bool fails;
    };
    // Kinds by tile: tiles 0 to 7 are of kinds 0 to 7, tiles 8 and 9 of kind 1.
    const std::vector<int> kinds = {0, 1, 2, 3, 4, 5, 6, 7, 1, 1};
    // The last case goes from six tiles to four: the third of kind 1 removes the two waiting ones
    // and is not stored, so the bar does not reach seven and the attempt goes on.
    const Case cases[] = {
        {{1}, 8, 2, false},                // one K, then a second
        {{1, 8}, 9, 0, false},             // the pair and a third
        {{0, 1, 2, 3, 4, 5}, 6, 7, true},  // a seventh kind fills the bar
        {{0, 1, 2, 3, 8, 4}, 9, 4, false}, // two of K among six
    };
    for (const Case& test : cases)
    {
        SolverBoard board = MakeBoard(MakeBlueprint(kinds, {}));
        for (const int tile : test.bar)
            PutInBar(board, {tile});
        board.PlayTile(test.played);
        EXPECT_EQ(board.bottomBarTiles.size(), test.barAfter) << test.played;
        EXPECT_EQ(board.fail, test.fails) << test.played;
        // CheckGameOver returns whether the attempt is over and whether it is won; over without a
        // win is a loss.
        EXPECT_EQ(board.CheckGameOver().first && !board.CheckGameOver().second, test.fails);
    }
}

TEST(SolverBoard, ATileIsSeenFromTheTopWhileOneCornerIsBare)
{
    // Each cover names the lower tile, the upper tile and a bit mask of the corners hidden. On
    // tile 0 the masks 3 and 12 join to 15, all four corners; on tile 3 the masks 3 and 4 join to
    // 7 and leave one bare.
    const auto board = MakeBoard(MakeBlueprint({0, 0, 0, 1, 1, 1}, {{0, 1, 3}, {0, 2, 12}, {3, 4, 3}, {3, 5, 4}}));
    EXPECT_FALSE(board.Tile(0).IsVisibleFromTop());
    EXPECT_TRUE(board.Tile(3).IsVisibleFromTop());
    // Tile 3 can be seen but has two tiles on it.
    EXPECT_FALSE(board.Tile(3).IsVisibleFromTopAndHasSingleBlocker());
    // Tile 1 has nothing on it, and the check accepts that as well as one blocker.
    EXPECT_TRUE(board.Tile(1).IsVisibleFromTopAndHasSingleBlocker());
}

TEST(SolverBoard, PlayingATileFreesWhatLayOnlyUnderIt)
{
    // Tile 1 lies twice on tile 0; tiles 1 and 2 lie on tile 3.
    SolverBoard board = MakeBoard(MakeBlueprint({5, 6, 7, 8}, {{0, 1, 1}, {0, 1, 2}, {3, 1}, {3, 2}}));
    EXPECT_EQ(board.availableTiles, (std::vector{1, 2}));
    board.PlayTile(1);
    // Tile 0 becomes free because both covers by tile 1 go at once, and it joins the end of the
    // list. Tile 3 still waits for tile 2.
    EXPECT_EQ(board.availableTiles, (std::vector{2, 0}));
    EXPECT_TRUE(board.Tile(1).blocking.empty());
    board.PlayTile(2);
    EXPECT_EQ(board.availableTiles, (std::vector{0, 3}));
    // Each play is appended as the tile number and a comma.
    EXPECT_EQ(board.attemptString, "1,2,");
    EXPECT_EQ(board.playCount, 2);
}

TEST(SolverBoard, TargetTilesComeFirstAndTheSeedShuffleSkipsItsLastStep)
{
    auto blueprint = MakeBlueprint({3, 3, 9, 9, 9}, {}, {{9, 3}});
    SolverBoard board = MakeBoard(blueprint);
    // The three tiles of target kind 9 move to the front; within both parts the order of the
    // numbers is kept.
    EXPECT_EQ(board.tiles, (std::vector{2, 3, 4, 0, 1}));

    // With three tiles only the last place is drawn, so the first two never trade places.
    for (int seed = 0; seed < 40; ++seed)
    {
        SolverBoard three(SolverBoard::Blueprint::From(MakeBlueprint({1, 2, 3}, {})), {});
        three.BuildAttempt(seed);
        const auto& kinds = three.tileImagesForShuffle;
        // The last place trades with the first, the second or itself, which gives these three
        // orders and no others.
        EXPECT_TRUE((kinds == std::vector{1, 2, 3}) || (kinds == std::vector{3, 2, 1}) ||
                    (kinds == std::vector{1, 3, 2}))
            << seed;
        SolverBoard two(SolverBoard::Blueprint::From(MakeBlueprint({1, 2}, {})), {});
        two.BuildAttempt(seed);
        // With two tiles no place is drawn at all, so the order stays for every seed.
        EXPECT_EQ(two.tileImagesForShuffle, (std::vector{1, 2}));
    }

    // Stored seeds name these very layouts, and one board deals each seed anew.
    SolverBoard ten(SolverBoard::Blueprint::From(MakeBlueprint({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {})), {});
    // Reads the board through a reference, so each call sees the latest deal.
    const auto kindsInBoardOrder = [&] {
        std::vector<int> kinds;
        for (const int tile : ten.tiles)
            kinds.push_back(ten.Tile(tile).sharedId);
        return kinds;
    };
    // The second round deals the same seeds after others have been dealt, which would show any
    // leftover of an earlier attempt.
    for (int round = 0; round < 2; ++round)
    {
        ten.BuildAttempt(12345);
        // A change to the random numbers or to the order of swaps alters these lists, and seeds
        // already stored would then lead to different levels.
        EXPECT_EQ(kindsInBoardOrder(), (std::vector{7, 1, 2, 8, 5, 4, 3, 6, 9, 0}));
        ten.BuildAttempt(2'000'000'000);
        EXPECT_EQ(kindsInBoardOrder(), (std::vector{2, 9, 3, 0, 6, 4, 7, 5, 8, 1}));
    }
}

TEST(SolverBoard, AnAttemptIsWonWhenTheTargetsAreReachedOrNothingIsLeft)
{
    SolverBoard noTargets = MakeBoard(MakeBlueprint({1, 2, 3}, {}));
    // With no targets there is nothing to reach, so the attempt is won before the first play, with
    // three tiles still lying.
    EXPECT_EQ(noTargets.CheckGameOver(), std::pair(true, true));

    SolverBoard targets = MakeBoard(MakeBlueprint({1, 1, 2, 2, 3}, {}, {{1, 2}}));
    EXPECT_FALSE(targets.CheckGameOver().first);
    targets.PlayTile(0);
    targets.PlayTile(2);
    targets.PlayTile(1);
    // The play of tile 2, of kind 2, does not count towards the target of kind 1.
    EXPECT_EQ(targets.objectiveProgress.front().second, 2);
    EXPECT_EQ(targets.CheckGameOver(), std::pair(true, true));

    // A kind played beyond its count still counts as reached when the other target is done.
    SolverBoard beyond = MakeBoard(MakeBlueprint({1, 1, 1, 2, 3}, {}, {{1, 2}, {2, 1}}));
    for (const int tile : {0, 1, 2})
        beyond.PlayTile(tile);
    // Progress runs past the wanted 2 up to 3, so the test for a reached target has to be "at
    // least" and not "equal".
    EXPECT_EQ(beyond.objectiveProgress.front().second, 3);
    EXPECT_FALSE(beyond.CheckGameOver().first);
    beyond.PlayTile(3);
    EXPECT_EQ(beyond.CheckGameOver(), std::pair(true, true));

    SolverBoard last = MakeBoard(MakeBlueprint({4}, {}, {{9, 3}}));
    last.PlayTile(0);
    // The target of kind 9 cannot be met here, yet an empty board is a win.
    EXPECT_EQ(last.CheckGameOver(), std::pair(true, true));
}

TEST(SolverBoard, ABlueprintMustNumberItsTilesFromZeroWithoutGaps)
{
    auto outside = MakeBlueprint({1, 1}, {});
    // Only tiles 0 and 1 exist, so a blocker numbered 7 points outside the board.
    outside.tilesMap[1].blockers.push_back({.tileUniqueId = 7});
    EXPECT_THROW(SolverBoard::Blueprint::From(outside), IndexOutOfRangeException);

    auto gap = MakeBlueprint({1, 1}, {});
    gap.tilesMap[1].uniqueId = 5;
    EXPECT_THROW(SolverBoard::Blueprint::From(gap), IndexOutOfRangeException);

    auto twice = MakeBlueprint({1, 1}, {});
    // Two tiles numbered 0 are reported differently from a number out of range.
    twice.tilesMap[1].uniqueId = 0;
    EXPECT_THROW(SolverBoard::Blueprint::From(twice), ArgumentException);
}

}
