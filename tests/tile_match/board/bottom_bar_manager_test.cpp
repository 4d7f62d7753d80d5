/*
 * Tests where tiles land in the bottom bar, when three of them match, and how gaps close
 * afterwards. `InsertAll` puts tiles in one by one, and `Slots` turns the bar into text that a
 * test can compare.
 */
#include "engine/animation/animator.h"
#include "tile_match/pile_2d/tile_bench.h"

namespace Tumbletile
{
namespace
{

class BottomBarTest : public TileBench
{
protected:
    /// A letter for each slot up to the last one taken; leaving tiles are in lower case.
    std::string Slots() const
    {
        std::string text;
        for (const auto& slot : bar->GetBottomBarSlots())
        {
            const auto& tile = slot->TileViewHolding();
            // The kind is used as a character code: 'A' is 65, and a tile that is to be removed
            // gets 32 more, which makes it 'a'.
            text += !tile ? '_' : static_cast<char>(tile->SharedId() + (tile->GetToBeRemoved() ? 'a' - 'A' : 0));
            EXPECT_TRUE(!tile || tile->GetLastTarget() == slot);
        }
        // Cuts the empty slots at the end, so "AB__" becomes "AB". In an empty bar nothing is
        // found, and `npos` + 1 wraps round to 0, which leaves no text.
        return text.substr(0, text.find_last_not_of('_') + 1);
    }

    // Gives the match of the last tile only; a triple found earlier in `kinds` shows just in the
    // slots.
    BarMatch InsertAll(std::string_view kinds)
    {
        BarMatch last;
        for (const char kind : kinds)
            last = Insert(kind);
        return last;
    }
};

TEST_F(BottomBarTest, TilesLandBesideTheirKindAndTriplesAreFound)
{
    struct Case
    {
        std::string_view taps;
        std::string_view slots;
        int jokers;
    };
    // In "AJBA" the last A lands beside the first and the joker completes the triple, which gives
    // "aajB" and one joker. In "AAJ" the joker comes last and no triple is made.
    const Case cases[] = {
        {"ABA", "AAB", 0},
        {"ABAA", "aaaB", 0},
        {"AJBA", "aajB", 1},
        {"JJA", "jja", 2},
        {"AAJ", "AAJ", 0},
        {"AAABA", "aaaBA", 0},
        {"AAAAAA", "aaaaaa", 0},
        // The seventh tile is pushed into the overflow slots, not out of the bar.
        {"BCDEAAABC", "BBCCDEaaa", 0},
    };
    for (const auto& [taps, slots, jokers] : cases)
    {
        bar->ClearAllBottomBarSlots();
        const BarMatch last = InsertAll(taps);
        EXPECT_EQ(Slots(), slots) << taps;
        EXPECT_EQ(last.jokers, jokers) << taps;
    }
}

TEST_F(BottomBarTest, GapsCloseAndTheWarningFollowsTheSixthSlot)
{
    const auto warning = bar->Owner()->GetInChildren<Animator>(Inactive::Include)->Owner();
    InsertAll("AKKBC");
    EXPECT_FALSE(warning->ActiveSelf());
    // The third K fills the sixth slot, which shows the warning; taking the triple out leaves
    // three tiles and hides it.
    const BarMatch triple = Insert('K');
    EXPECT_TRUE(warning->ActiveSelf());

    bar->ShiftListLeft(triple.tiles);
    EXPECT_EQ(Slots(), "ABC");
    EXPECT_FALSE(warning->ActiveSelf());

    bar->ShiftListLeftWhenUndo(bar->GetBottomBarSlots()[0]);
    EXPECT_EQ(Slots(), "BC");
    RunSeconds(1);
    EXPECT_TRUE(Approximately(bar->GetCurrentTilesViews()[1]->Owner()->LocalPosition(), Vector3()));
}

TEST_F(BottomBarTest, ALightningTripleLeavesTheSlotsAlone)
{
    InsertAll("K");
    const Tile first = MakeTile('K');
    const Tile second = MakeTile('K');
    const Tile third = MakeTile('K');
    bar->SetTileViewInAutoSelected(first);
    bar->SetTileViewInAutoSelected(second);

    // The third tile is checked before it joins the queue, so the match is the two queued tiles
    // and this one, without the K in the slots.
    const BarMatch match = bar->CheckBottomBarUponAutoInsertion(third);
    bar->SetTileViewInAutoSelected(third);
    EXPECT_EQ(match.tiles, (TileViews{first, second, third}));

    bar->ShiftListLeft(match.tiles);
    EXPECT_EQ(Slots(), "K");
    EXPECT_FALSE(bar->AutoSelectedQueueContainsTileView(second->UniqueId()));
}

}
}
