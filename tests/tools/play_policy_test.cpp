#include "support/engine_test.h"
#include "tools/board_fixture.h"
#include "tools/solver/random_generator.h"

#include <set>

namespace Tumbletile::Tester
{

namespace
{

std::vector<std::pair<int, int>> Matches(const SolverBoard& board)
{
    std::vector<std::pair<int, int>> matches;
    for (const int tile : board.availableTiles)
    {
        const int kind = board.Tile(tile).sharedId;
        const auto entry = std::ranges::find(matches, kind, &std::pair<int, int>::first);
        if (entry == matches.end())
            matches.emplace_back(kind, 1);
        else
            ++entry->second;
    }
    return matches;
}

}

TEST(SolverRandom, DrawsOnlyFromItsRange)
{
    RandomGenerator random;
    try
    {
        random.Next(5, 5);
        FAIL();
    }
    catch (const ArgumentOutOfRangeException& error)
    {
        EXPECT_STREQ(error.what(), "minValue must be lower than maxExclusiveValue");
    }
    int seen[3] = {};
    for (int draw = 0; draw < 3000; ++draw)
    {
        EXPECT_EQ(random.Next(0, 1), 0);
        ++seen[random.Next(-1, 2) + 1];
    }
    for (const int count : seen)
        EXPECT_NEAR(count, 1000, 150);
    EXPECT_EQ(random.GenerateRandomBytes(10000).size(), 10000u);
}

TEST(SolverPolicy, TheEvidentStepPlaysWholeTriplesThatTheBarCanTake)
{
    struct Case
    {
        std::vector<int> kinds;
        std::vector<int> bar;
        std::size_t playedTiles;
        std::size_t barAfter;
    };
    // Kind 1 is K; tiles in the bar are of kinds 20 and up unless listed as K.
    const Case cases[] = {
        {{1, 1, 1, 20, 21, 22, 23}, {3, 4, 5, 6}, 3, 4},           // three K, four in the bar
        {{1, 1, 1, 20, 21, 22, 23, 24}, {3, 4, 5, 6, 7}, 0, 5},    // 5 + 3 = 8: passed over
        {{1, 1, 1, 1, 20}, {3, 4}, 0, 2},                          // one K waits in the bar: the policy decides
        {{1, 1, 1, 20, 21, 22, 23, 24}, {2, 3, 4, 5, 6, 7}, 0, 6}, // two K and one K among six
        {{1, 1, 1, 20, 21, 22, 23}, {2, 3, 4, 5, 6}, 2, 4},        // two K and one K among five
        {{1, 1, 1, 20, 21, 22, 23}, {1, 2, 3, 4, 5, 6}, 1, 4},     // one K and two K among six
    };
    for (const Case& test : cases)
    {
        SolverBoard board = MakeBoard(MakeBlueprint(test.kinds, {}));
        for (const int tile : test.bar)
            PutInBar(board, {tile});
        const bool played = board.MakeEvidentMatch3PlaysThatAreComplete(Matches(board));
        EXPECT_EQ(played, test.playedTiles > 0);
        EXPECT_EQ(static_cast<std::size_t>(board.playCount), test.playedTiles);
        EXPECT_EQ(board.bottomBarTiles.size(), test.barAfter);
        EXPECT_FALSE(board.fail);
    }
}

TEST(SolverPolicy, ABlockerOnATileThatCompletesATripleIsPlayedAtOnce)
{
    struct Case
    {
        LevelBlueprint blueprint;
        std::vector<int> bar;
    };
    const Case cases[] = {
        // Tile 0 (kind 1) lies alone under tile 1 (kind 7); two tiles of kind 1 wait in the bar; tile 4 is free.
        {MakeBlueprint({1, 7, 1, 1, 8, 8, 9}, {{0, 1, 3}, {5, 6}}, {{9, 3}}), {2, 3}},
        // The same, and before it the free tile 0 of kind 1, which lies on tile 5 and would make a triple with the
        // two of its kind in the bar: the triple under tile 1 still comes first.
        {MakeBlueprint({1, 7, 2, 8, 9, 5, 1, 1, 2, 2}, {{5, 0}, {2, 1, 3}}, {{9, 3}}), {6, 7, 8, 9}},
    };
    for (const Case& test : cases)
    {
        for (const bool hard : {false, true})
        {
            for (int round = 0; round < 20; ++round)
            {
                SolverBoard board = MakeBoard(test.blueprint, {.deterministicAI = true});
                for (const int tile : test.bar)
                    PutInBar(board, {tile});
                if (hard)
                    board.PlayBestBlockerTileThatIsImmediateOrOneLayerBelow();
                else
                    board.CreatePoolOfGoodBlockerTilesAndPlay();
                EXPECT_EQ(board.attemptString, "1,") << hard;
            }
        }
    }
}

TEST(SolverPolicy, OnlyADeterministicPolicyPlaysTheFirstRuleThatYieldsTiles)
{
    // Tile 1 lies alone on tile 0, whose kind has two in the bar: the first rule offers it. Tile 4 lies on two corners
    // of tile 5, of the kind of the free tile 6: a later rule offers it too.
    const auto blueprint = MakeBlueprint({1, 7, 1, 1, 8, 8, 8}, {{0, 1, 3}, {5, 4, 3}});
    std::set<std::string> plays[2];
    for (const bool deterministic : {false, true})
    {
        for (int round = 0; round < 40; ++round)
        {
            SolverBoard board = MakeBoard(blueprint, {.deterministicAI = deterministic});
            PutInBar(board, {2, 3});
            board.CreatePoolOfGoodBlockerTilesAndPlay();
            plays[deterministic].insert(board.attemptString);
        }
    }
    EXPECT_EQ(plays[true], (std::set<std::string>{"1,"}));
    EXPECT_EQ(plays[false], (std::set<std::string>{"1,", "4,"}));
}

TEST(SolverPolicy, TheHardPolicyFinishesTargetsWithinReachInOneTurn)
{
    // Targets: three of kind 5. Tiles 0 and 1 are free targets; tile 2 is a target under tile 3 (kind 6), which lies
    // on nothing else. Tile 4 lies on tile 5 so that there is more than one blocker.
    const auto blueprint = MakeBlueprint({5, 5, 5, 6, 7, 8}, {{2, 3, 3}, {5, 4}}, {{5, 3}});
    SolverBoard board = MakeBoard(blueprint);
    board.PlayBestBlockerTileThatIsImmediateOrOneLayerBelow();
    EXPECT_EQ(board.attemptString, "0,1,3,2,");
    EXPECT_EQ(board.CheckGameOver(), std::pair(true, true));

    // Six left: the finishing step is not tried, and a single tile is played.
    SolverBoard far = MakeBoard(MakeBlueprint({5, 5, 5, 6, 7, 8}, {{2, 3, 3}, {5, 4}}, {{5, 6}}));
    far.PlayBestBlockerTileThatIsImmediateOrOneLayerBelow();
    EXPECT_EQ(far.playCount, 1);

    // Six left and all six free: still more than the step reaches for.
    SolverBoard six = MakeBoard(MakeBlueprint({5, 5, 5, 5, 5, 5, 6, 7}, {{7, 6}}, {{5, 6}}));
    six.PlayBestBlockerTileThatIsImmediateOrOneLayerBelow();
    EXPECT_EQ(six.playCount, 1);
}

TEST(SolverPolicy, WithoutCoversEveryTurnPlaysAFreeTargetFirst)
{
    for (const bool hard : {false, true})
    {
        SolverBoard board = MakeBoard(MakeBlueprint({1, 2, 3, 4, 5, 9}, {}, {{9, 1}}));
        if (hard)
            board.PlayBestBlockerTileThatIsImmediateOrOneLayerBelow();
        else
            board.CreatePoolOfGoodBlockerTilesAndPlay();
        EXPECT_EQ(board.attemptString, "5,");
    }
}

TEST(SolverPolicy, BothPoliciesPlayARealLevelToItsEndWithLegalPlaysOnly)
{
    const auto blueprint = SolverBoard::Blueprint::From(TestLevelBlueprint());
    for (const bool hard : {false, true})
    {
        for (const bool deterministic : {false, true})
        {
            SolverBoard board(blueprint, {.useHardAI = hard, .deterministicAI = deterministic});
            for (int seed = 0; seed < 10; ++seed)
            {
                board.BuildAttempt(seed);
                board.ResolveLevel_Simple(hard);
                EXPECT_TRUE(board.CheckGameOver().first);
                EXPECT_LE(board.bottomBarTiles.size(), 7u);
                EXPECT_GT(board.playCount, 0);
            }
        }
    }
}

}

namespace Tumbletile::Tester
{

TEST(SolverPolicy, TheRandomResolutionPlaysFreeTilesUntilTheAttemptIsOver)
{
    SolverBoard board(SolverBoard::Blueprint::From(TestLevelBlueprint()), {});
    board.BuildAttempt(3);
    board.ResolveLevel_Random();
    EXPECT_TRUE(board.CheckGameOver().first);
}

}
