/*
 * Builds small layers of tile records by hand and checks the board rules on them: searches, the
 * choice of a kind, fetching, dealing anew and the board's counts. LayerOf turns a list of kinds
 * into a layer, and Ids reduces a result to unique ids, so an expected result reads as positions
 * in that list. Many calls change the records they are given, so the order of the checks within a
 * test matters.
 */
#include "support/engine_test.h"
#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/board/power_ups.h"

namespace Tumbletile
{

namespace
{

using namespace PowerUps;
using enum FetchTilesType;
using BoardRules = EngineTest;

constexpr int Goal = 1;
// LayerOf gives this kind no type of its own. The tile is Normal and no target, so only its shared
// id sets it apart.
constexpr int Collectable = 9999;

/// Unique ids run from 100 times the layer's id. A negative kind is a question tile of that kind.
std::shared_ptr<LayerData> LayerOf(int layerId, const std::vector<int>& kinds)
{
    auto layer = std::make_shared<LayerData>(LayerData{.layerId = layerId});
    for (const int kind : kinds)
    {
        // The size is read before the tile is added, so ids follow the list: the third tile of
        // layer 1 is 102.
        const int id = 100 * layerId + layer->Size();
        const TileType type = kind == 6666 ? TileType::Joker : kind < 0 ? TileType::Question : TileType::Normal;
        // The target flag compares the signed number, so a question tile is never a target here,
        // while its shared id loses the sign: -2 becomes a question tile of kind 2.
        const TileData tile = {.uniqueId = id,
                               .sharedId = std::abs(kind),
                               .isInBoard = true,
                               .isTarget = kind == Goal,
                               .layerId = layerId,
                               .tileType = type};
        layer->tilesInLayer.Add(id, std::make_shared<TileData>(tile));
    }
    return layer;
}

std::vector<int> Ids(const TileDataList& tiles)
{
    std::vector<int> ids;
    for (const auto& tile : tiles)
        ids.push_back(tile->uniqueId);
    return ids;
}

TEST_F(BoardRules, SearchesOfALayerTellQuestionTilesAndJokersApart)
{
    const auto layer = LayerOf(0, {-2, Goal, 6666, 2, -2, Collectable});
    EXPECT_EQ(Ids(layer->JokerTilesInBoard()), std::vector{2});
    // Tiles 0, 3 and 4 are all of kind 2. The first search accepts a question tile, the second has
    // to pass over 0 and 4.
    EXPECT_EQ(layer->GetRandomTileWithIdInBoard(2)->uniqueId, 0);
    EXPECT_EQ(layer->GetNonQuestionMarkTileWithIdInBoard(2)->uniqueId, 3);
    EXPECT_EQ(layer->GetRandomNormaTileInBoard()->tileType, TileType::Normal);
    // With 2 and 6666 ruled out, just the goal and the collectable are left to choose from.
    EXPECT_EQ(layer->GetRandomNonTargetTile(false, {2, 6666})->sharedId, Goal) << "never a collectable";

    TileDataList tiles = layer->GetTilesInBoard();
    MoveQuestionMarkToEnd(tiles);
    // Question tiles 0 and 4 fill the last two places. The others do not keep their order: 5 has
    // changed places with 0.
    EXPECT_EQ(Ids(tiles), (std::vector{5, 1, 2, 3, 4, 0}));

    // A clone shares the records, and a tile in the bar still counts as remaining.
    const auto clone = CloneLayers({{0, layer}}).at(0);
    // Three are asked for but one plain tile of kind 2 exists, so a short list comes back, not an
    // empty one.
    EXPECT_EQ(Ids(clone->GetNoOfTilesWithIdAndSetInBottomBar(2, 3)), std::vector{3});
    EXPECT_EQ(Ids(clone->GetNoOfQuestionMarkTilesInBoardWithIdAndSetInBottomBar(2, 1)), std::vector{0});
    // Tile 0 went to the bar through the clone, and the original layer sees that, so the next
    // question tile is 4.
    EXPECT_EQ(layer->GetQuestionMarkTileWithId(2)->uniqueId, 4);
    EXPECT_EQ(layer->RemainingTargetTilesAmount(), 1);
    EXPECT_EQ(layer->RemainingNonTargetTilesAmount(), 5);
}

TEST_F(BoardRules, EachPurposeChoosesItsKindFromTheBar)
{
    constexpr int T = Goal;
    constexpr int N = 2;
    // The second number of a choice is what the kind lacks to make three. The order in the bar
    // counts for a magnet: 1, 1, 2 continues the goal, but 2, 1, 1 continues the filler. A shuffle
    // passes over the complete triple of goals and takes the pair of 3.
    const std::tuple<FetchTilesType, std::vector<int>, KindChoice> cases[] = {
        {Magnet, {}, {-1, 3}},          {Magnet, {T, N}, {N, 2}},
        {Magnet, {T, T, N}, {T, 1}},    {Magnet, {N, T, T}, {N, 2}},
        {Magnet, {T, T, N, N}, {N, 1}}, {Magnet, {N, 3, 3}, {3, 1}},
        {Tutorial, {N, T}, {T, 2}},     {Revive, {T, N, N}, {T, 2}},
        {Shuffle, {}, {0, 3}},          {Shuffle, {T, T, T, N, 3, 3, 4, 4}, {3, 1}},
    };
    for (const auto& [purpose, bar, expected] : cases)
        EXPECT_EQ(ChooseKind(bar, purpose, [](int kind) { return kind == T; }), expected)
            << EnumName(purpose) << ' ' << Join(",", bar);
}

TEST_F(BoardRules, FetchingGoesFromTheTopAndTakesQuestionTilesLast)
{
    const LayerDataList layers = {LayerOf(0, {2, 3}), LayerOf(1, {-2, -2, 2})};
    // Plain tile 0 of the lower layer comes before question tile 100 of the upper one, so the type
    // outranks the layer.
    EXPECT_EQ(Ids(FetchTiles(layers, {2, 3}, Magnet, true)), (std::vector{102, 0, 100}));
    // A last argument of true takes the fetched tiles off the board. Only 101 is left of kind 2,
    // though two are wanted.
    EXPECT_EQ(Ids(FetchTiles(layers, {2, 2}, Magnet, true)), (std::vector{101}));
    EXPECT_TRUE(FetchTiles(layers, {3, 0}, Magnet, true).empty());
    EXPECT_TRUE(FetchTiles({}, {}, Magnet, true).empty());
}

TEST_F(BoardRules, AnEmptyBarStartsFromAGoal)
{
    const auto layer = LayerOf(0, {2, Goal, 2, Goal, Goal, Goal, 2});
    EXPECT_EQ(Ids(FetchTiles({layer}, {}, Tutorial, false)), (std::vector{1, 3, 4}));
    // With false as the last argument the fetch only looks, so all seven are still there for the
    // next one.
    EXPECT_EQ(layer->TilesInBoardCount(), 7);
    EXPECT_EQ(FetchTiles({layer}, {}, Magnet, true).size(), 3u);
    EXPECT_EQ(layer->GetTargetTilesInBoard().size(), 1u);

    // A lesson starts from the first goal of all, whichever kinds are goals.
    const auto twoGoals = LayerOf(0, {3, Goal, 3, Goal, 3, Goal});
    for (const auto& tile : twoGoals->GetTilesInBoard())
        tile->isTarget = true;
    // A random pick between the two goal kinds would get through all six rounds just once in 64
    // runs.
    for (int round = 0; round < 6; ++round)
        EXPECT_EQ(Ids(FetchTiles({twoGoals}, {}, Tutorial, false)), (std::vector{0, 2, 4}));
}

TEST_F(BoardRules, ABoltPrefersFillerAndSparesCollectables)
{
    // Kind 2 has a triple too, at 3, 4 and 8, but that of kind 3 is complete by tile 7.
    EXPECT_EQ(Ids(FindLightningTriple({LayerOf(0, {Goal, Goal, Goal, 2, 2, 3, 3, 3, 2})})), (std::vector{5, 6, 7}));
    EXPECT_EQ(Ids(FindLightningTriple({LayerOf(0, {Collectable, Collectable, Collectable, Goal, Goal, Goal})})),
              (std::vector{3, 4, 5}));
    // The lower layer holds a triple, yet the top one has a mere pair, and the bolt does not reach
    // past it.
    EXPECT_TRUE(FindLightningTriple({LayerOf(0, {2, 2, 2}), LayerOf(1, {3, 3})}).empty());
}

TEST_F(BoardRules, AShuffleBringsATripleToTheTopAndLosesNoTile)
{
    const LayerDataList layers = {LayerOf(0, {Goal, Goal, Goal, 2, 2, 2}), LayerOf(1, {3, 3, 3, 4})};
    // The fetch must leave its tiles on the board (false), or the count of ten kinds below would
    // come up short.
    DealKindsAnew(layers, FetchTiles(layers, {Goal, 3}, Shuffle, false));
    EXPECT_EQ(layers[1]->GetTripletTileDataInBoard(true).size(), 3u);

    std::vector<int> kinds;
    for (const auto& layer : layers)
    {
        for (const auto& tile : layer->GetTilesInBoard())
            kinds.push_back(tile->sharedId);
    }
    EXPECT_TRUE(std::ranges::is_permutation(kinds, std::vector{Goal, Goal, Goal, 2, 2, 2, 3, 3, 3, 4}));
}

TEST_F(BoardRules, TheBoardStateCountsTheBoardAndTheBar)
{
    KRLLevelRuntimeData board;
    EXPECT_EQ(board.GetProgressPercentage(), 0);
    board.bottomBarSlotsData.resize(9);
    board.layerData.Add(0, LayerOf(0, {3, 6666, 2, -2}));
    // The pair of kind 2, one of them a question tile, comes first and the joker last.
    EXPECT_EQ(board.GetTilesForJokerTutorial(), (std::vector{2, 3, 1}));
    EXPECT_FALSE(board.GetTilesForJokerTutorial(3));
    EXPECT_EQ(board.GetQuestionTileUniqueId(), 3);
    EXPECT_EQ(board.layerData.at(0)->GetTileWithMostSameTilesInLayer(false, false)->uniqueId, 2);

    // A tile in the bar is noted twice, on its record and in a slot. One of four taken makes a
    // progress of 0.25, while all four still count as remaining.
    board.layerData.at(0)->GetTileData(0)->SetTileInBottomBar();
    board.bottomBarSlotsData[0].SetId(0);
    EXPECT_FLOAT_EQ(board.GetProgressPercentage(), 0.25f);
    EXPECT_EQ(board.GetTilesRemaining(), 4);

    // The place in the bar has to survive the trip through JSON, so tile 0 is absent from the
    // copy's board.
    const auto copy = FromJsonText<LayerData>(ToJsonText(*board.layerData.at(0)));
    EXPECT_EQ(Ids(copy.GetTilesInBoard()), (std::vector{1, 2, 3}));
}

}

}
