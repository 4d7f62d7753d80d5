/*
 * Plays a level with hundreds of random actions and checks after each one that the game's records
 * agree on where every tile is. The dice and the level's seed come from the test parameter, so a
 * failing run can be repeated. The main loop waits for input, acts, checks, lets some frames pass
 * and checks again, reviving the player when the bar has filled up. At intervals it lets
 * everything settle and applies stricter checks that would not hold while tiles are moving.
 */
#include "tile_match/board/krl_level_runtime_data.h"
#include "tile_match/gameplay/level_manager.h"
#include "tile_match/gameplay/level_test.h"

namespace Tumbletile
{
namespace
{

/// Far faster than any finger, and in every order: nothing but the input switch holds it back.
class StormTest : public LevelTest, public testing::WithParamInterface<int>
{
protected:
    void Act()
    {
        // Rolls run from 0 to 99, so the bounds read as percentages: 84 for a tile, 8 for power-up
        // 2, 4 for power-up 1, 1 for power-up 3, 2 for lightning and 1 for a timeout that is
        // revived at once.
        const int roll = _dice.Next(100);
        if (roll < 84)
            TakeSomeTile();
        else if (roll < 92)
            Gameplay().ApplyPowerUp2();
        else if (roll < 96)
            Gameplay().ApplyPowerUp1();
        else if (roll < 97)
            Gameplay().ApplyPowerUp3();
        else if (roll < 99)
            Gameplay().LightningEffect(1);
        else
        {
            Gameplay().OnTimerRunsOut();
            Gameplay().Revive(true, _dice.Next(1, 5), LoseType::TimeRunsOut, {});
        }
    }

    /// Mostly one that fits the bar, so that triples are leaving while more tiles arrive.
    void TakeSomeTile()
    {
        TripleMatch2D::Pile tiles = OnBoard();
        _dice.ShuffleItems(tiles);
        const TileViews bar = Bar().GetCurrentTilesViews();
        // With an empty bar, and one time in four otherwise, -1 is wanted so that no kind is
        // preferred. The search then finds nothing and the first tile is taken, which is a random
        // one because the pile was shuffled.
        const int wanted = bar.empty() || _dice.Next(4) == 0 ? -1 : bar[_dice.Next(std::ssize(bar))]->SharedId();
        const auto fitting = std::ranges::find(tiles, wanted, [](const Tile& tile) { return tile->SharedId(); });
        Take(fitting != tiles.end() ? *fitting : tiles.at(0));
    }

    void ReviveFromFullBar()
    {
        // The losing move has to finish on screen before the revive answer is given. The bar is
        // emptied at once by that answer, but play resumes only when the timer runs again.
        RunUntil([] { return State() == GameFlowState::LevelVisualyCompleted; }, "the end of the losing move", 3);
        ASSERT_EQ(Bar().GetCurrentTilesViews().size(), 7);
        screens.revive(true, false);
        EXPECT_TRUE(Bar().GetCurrentTilesViews().empty());
        RunUntil([] { return DataManager::Get()->TimerIsRunning(); }, "the revive", 3);
    }

    static void CheckEveryTileHasOnePlace()
    {
        const KRLLevelRuntimeData& board = Gameplay().KrlLevelRuntimeData();
        const TileViews bar = Bar().GetCurrentTilesViews();
        for (int slot = 0; slot < Bar().NoOfBottomBarSlots(); ++slot)
        {
            // The bar's views are packed from slot 0, so the slots past its end have to be
            // recorded as empty.
            const int id = slot < std::ssize(bar) ? bar[slot]->UniqueId() : BottomBarSlotData::Empty;
            ASSERT_EQ(board.bottomBarSlotsData[slot].tileHoldingUniqueId, id) << "slot " << slot;
        }
        for (const Tile& tile : Pile().Tiles())
        {
            const TileData& record = *board.layerData.at(0)->tilesInLayer.at(tile->UniqueId());
            // Counting instead of searching also catches a tile that sits in two slots. A
            // remaining tile must be on the board or in one slot, so the sum is 1; a tile marked
            // for removal has left the board and may already have left the bar.
            const auto slots = std::count(bar.begin(), bar.end(), tile);
            ASSERT_EQ(record.isInBoard, !tile->IsInBottomBar()) << "tile " << record.uniqueId;
            if (tile->GetToBeRemoved())
                ASSERT_TRUE(!record.isInBoard && slots <= 1) << "tile " << record.uniqueId;
            else
                ASSERT_EQ(slots + record.isInBoard, 1) << "tile " << record.uniqueId;
        }
    }

    void CheckAllComesToRest()
    {
        RunSeconds(3);
        ASSERT_TRUE(isInputOn);
        ASSERT_FALSE(Gameplay().HasPendingRemovals());
        std::map<int, int> tilesOfKind;
        for (const Tile& tile : Pile().Tiles())
        {
            ASSERT_EQ(tile->Owner()->ActiveSelf(), !tile->GetToBeRemoved()) << "tile " << tile->UniqueId();
            if (tile->GetToBeRemoved())
                continue;
            // Collectables add 0, as they are not bound to the rule of three. For the other kinds
            // clearing takes whole triples, so 12 tiles may become 9, while a single lost tile
            // leaves 11 and fails.
            tilesOfKind[tile->SharedId()] += tile->IsCollectable() ? 0 : 1;
            // The position is local to the tile's parent, so a settled tile in the bar is close to
            // zero whichever slot it is in.
            if (tile->IsInBottomBar())
                ASSERT_LT(tile->Owner()->LocalPosition().XY().Length(), 0.01f) << "tile " << tile->UniqueId();
            else
                ASSERT_TRUE(Pile().PlayArea().Expanded(0.01f).Contains(tile->GetPosition().XY()));
        }
        for (const auto& [kind, count] : tilesOfKind)
            ASSERT_EQ(count % 3, 0) << "kind " << kind;
    }

    Random _dice{GetParam()};
};

TEST_P(StormTest, KeepsEveryTileInOnePlaceAndGivesInputBack)
{
    // The seed has to be set before the level opens, since the deal is made then. The extra hour
    // on the clock keeps a timeout from ending the game except where Act asks for one.
    Options().seed = GetParam();
    OpenLevel(100 + GetParam());
    DataManager::Get()->IncreaseTimer(3600);

    for (int step = 1; step <= 400 && State() != GameFlowState::LevelWon; ++step)
    {
        SCOPED_TRACE("step " + std::to_string(step));
        // An ASSERT in a helper only returns from that helper, so the macro is needed to stop the
        // test as well.
        if (Gameplay().IsGameEnded())
            ASSERT_NO_FATAL_FAILURE(ReviveFromFullBar());
        RunUntil([this] { return isInputOn || Gameplay().IsGameEnded(); }, "input to come back", 5);
        if (Gameplay().IsGameEnded())
            break;
        Act();
        ASSERT_NO_FATAL_FAILURE(CheckEveryTileHasOnePlace());
        // Two times in three a single frame passes, so actions overlap with running animations;
        // otherwise a longer gap of up to 29 frames lets some of them finish.
        RunFrames(_dice.Next(3) == 0 ? _dice.Next(30) : 1);
        ASSERT_NO_FATAL_FAILURE(CheckEveryTileHasOnePlace());
        if (step % 50 == 0 && !Gameplay().IsGameEnded())
            ASSERT_NO_FATAL_FAILURE(CheckAllComesToRest());
        if (!DataManager::Get()->LevelIsActive())
            break;
    }
    if (DataManager::Get()->LevelIsActive())
        CheckAllComesToRest();
    else
        RunUntil([] { return State() == GameFlowState::LevelVisualyCompleted; }, "the end of the winning move", 3);
}

// The end of the range is exclusive: seeds 1 to 8, which open levels 101 to 108.
INSTANTIATE_TEST_SUITE_P(Seeds, StormTest, testing::Range(1, 9));

}
}
