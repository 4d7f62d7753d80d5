/*
 * Exercises the jigsaw event on two levels: plain tests call its rules, record checks and settings
 * directly, while the JigsawTest fixtures launch the game and drive it by taps, waits and skipped
 * days. Each launch reads back the record that the one before it stored, so tests of restarts and
 * kills run earlier sessions through EarlierLaunch and pass the figures to compare on through
 * Prefs. Pieces are earned first and placed afterwards by a routine that runs over many frames, so
 * each placing is followed by a wait. Damage to a stored record is written after OpenData and
 * before the launch that has to read it.
 */
#include "../scenes/home_test.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/inspect.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/jigsaw/jigsaw_header.h"
#include "events/jigsaw/jigsaw_home_button.h"
#include "events/jigsaw/jigsaw_machine.h"
#include "events/jigsaw/jigsaw_properties.h"
#include "events/jigsaw/jigsaw_rules.h"
#include "events/jigsaw/jigsaw_texts.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/storage/stored_json.h"
#include "runtime/json_record.h"
#include "support/game_journals.h"
#include "support/log_recorder.h"
#include "support/stored_number.h"

#include <limits>

namespace Tumbletile
{

namespace
{

using JigsawRules::Owned;

TEST(JigsawRules, TheBoardCutsTheSameSeventeenShapesEveryTime)
{
    // The list runs column by column, so the piece at X, Y sits at index X * 10 + Y: index 1 is
    // [0,1], one down, and index 10 is [1,0], one to the right.
    const std::vector<JigsawPieceData> pieces = JigsawRules::GeneratePieces(10);
    ASSERT_EQ(pieces.size(), 100u);
    EXPECT_EQ(pieces[1].PieceName, "piece [0,1]");
    EXPECT_EQ(pieces[10].PieceName, "piece [1,0]");
    // Keying the shapes by position lets the grid check below read row by row without relying on
    // the order of the list.
    std::map<std::pair<int, int>, JigsawMaskIndex> cells;
    for (const JigsawPieceData& piece : pieces)
        cells[{piece.X, piece.Y}] = piece.MaskIndex;

    // Rows top to bottom: the first, the odd ones, the even ones and the last.
    const auto row = [](JigsawMaskIndex first, JigsawMaskIndex odd, JigsawMaskIndex even, JigsawMaskIndex last) {
        // Each row has ten entries: the left border, columns 1 to 8 alternating from the odd shape
        // to the even one, and the right border.
        std::vector<JigsawMaskIndex> cells = {first};
        for (int column = 1; column <= 8; ++column)
            cells.push_back(column % 2 ? odd : even);
        cells.push_back(last);
        return cells;
    };
    for (int y = 0; y < 10; ++y)
    {
        // The first and last rows are picked before parity is looked at, since 0 is even and 9 is
        // odd and both would otherwise get an inner row's shapes.
        const std::vector<JigsawMaskIndex> expected = y == 0       ? row({0, 0}, {1, 0}, {2, 0}, {3, 0})
                                                      : y == 9     ? row({3, 1}, {4, 1}, {5, 1}, {6, 1})
                                                      : y % 2 == 1 ? row({5, 0}, {6, 0}, {7, 0}, {0, 1})
                                                                   : row({1, 1}, {7, 0}, {6, 0}, {2, 1});
        for (int x = 0; x < 10; ++x)
            EXPECT_EQ(cells[std::pair(x, y)], expected[x]) << x << "," << y;
    }
    // Neighbours fit: a knob faces a hole, an edge the border.
    for (const JigsawPieceData& piece : pieces)
    {
        // The bound keeps the neighbour's index on the board. For X = 8, Y = 3 the piece to the
        // right is at 9 * 10 + 3 = 93; a piece at X = 9 has only the border there.
        if (piece.X < 9)
            EXPECT_EQ(JigsawRules::GetOppositeSide(piece.Right), pieces[(piece.X + 1) * 10 + piece.Y].Left);
        if (piece.Y < 9)
            EXPECT_EQ(JigsawRules::GetOppositeSide(piece.Bottom), pieces[piece.X * 10 + piece.Y + 1].Top);
    }
    // Four knobs form a combination that no mask exists for, and the lookup has to throw for it
    // instead of returning some index.
    EXPECT_THROW(JigsawRules::GetImageIndex(Side::Knob, Side::Knob, Side::Knob, Side::Knob),
                 ArgumentOutOfRangeException);
}

// The tiers end at 34, 67 and 100 pieces. Earned pieces count only up to the end of the tier that
// is not yet paid, so a player has to place them and take the reward before more can be earned.
TEST(JigsawRules, TiersLimitWhatCountsUntilTheirPiecesArePlaced)
{
    struct Case
    {
        // What the player has: pieces on the board, pieces earned but not yet placed, and tiers
        // already paid.
        Owned owned;
        // The expected results: the end of the open tier, how many pieces may still be earned
        // before it, and how many pieces that tier spans.
        int currentMax, differenceToMax, maxDifference;
        bool breakForReward;
    };
    // In the fourth row one tier is paid, so the end is 67; 60 placed and 7 available leave 67 -
    // 67 = 0 to earn, and the break for the reward is due. With all three tiers paid everything is
    // 0, yet no break is due, because no reward is left.
    const Case cases[] = {
        {{.placed = 0, .available = 0, .completedRewards = 0}, 34, 34, 34, false},
        {{.placed = 30, .available = 4, .completedRewards = 0}, 34, 0, 34, true},
        {{.placed = 34, .available = 0, .completedRewards = 1}, 67, 33, 33, false},
        {{.placed = 60, .available = 7, .completedRewards = 1}, 67, 0, 33, true},
        {{.placed = 99, .available = 1, .completedRewards = 2}, 100, 0, 33, true},
        {{.placed = 100, .available = 0, .completedRewards = 3}, 0, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(JigsawRules::GetCurrentMax(c.owned), c.currentMax) << c.owned.placed;
        EXPECT_EQ(JigsawRules::GetDifferenceToMax(c.owned), c.differenceToMax) << c.owned.placed;
        EXPECT_EQ(JigsawRules::GetCurrentMaxDifference(c.owned), c.maxDifference) << c.owned.placed;
        EXPECT_EQ(JigsawRules::ShouldBreakForReward(c.owned), c.breakForReward) << c.owned.placed;
    }
    // The index counts the tiers whose end has been reached: 33 pieces reach none, 34 reach the
    // first, and 100 reach all three.
    EXPECT_EQ(JigsawRules::GetNextRewardIndex(33), 0);
    EXPECT_EQ(JigsawRules::GetNextRewardIndex(34), 1);
    EXPECT_EQ(JigsawRules::GetNextRewardIndex(67), 2);
    EXPECT_EQ(JigsawRules::GetNextRewardIndex(100), 3);
    // The first gift leaves the bar one piece before its tier is paid.
    EXPECT_TRUE(JigsawRules::IsGiftShown(1, 32));
    EXPECT_FALSE(JigsawRules::IsGiftShown(1, 33));
    EXPECT_TRUE(JigsawRules::IsGiftShown(3, 99));

    // The arguments are what is owned, what is earned and how many pieces are still unplaced. A
    // thousand earned on an empty board is cut to 34. In the last call 98 placed and 2 available
    // already make 100, so the extra piece adds nothing.
    EXPECT_EQ(JigsawRules::AvailableAfterEarning({}, 1000, 100), 34);
    EXPECT_EQ(JigsawRules::AvailableAfterEarning({.placed = 34, .completedRewards = 1}, 1, 66), 1);
    EXPECT_EQ(JigsawRules::AvailableAfterEarning({.placed = 98, .available = 2, .completedRewards = 2}, 1, 2), 2);
}

// Covers two small rules: the time that a piece takes to land, and the range of the picture
// number.
TEST(JigsawRules, PiecesLandFasterInLongRunsAndAPictureIsAlwaysAMonth)
{
    EXPECT_FLOAT_EQ(JigsawRules::PlacingSeconds(1, 2, 10), 0.4f);
    EXPECT_FLOAT_EQ(JigsawRules::PlacingSeconds(0, 30, 30), 0.1f);
    EXPECT_FLOAT_EQ(JigsawRules::PlacingSeconds(1, 5, 5), 0.4f);
    // With the same first argument, 5 pieces give 0.4 and 20 give 0.2, so a long run is not drawn
    // out. A first argument of 3 is refused with an exception.
    EXPECT_FLOAT_EQ(JigsawRules::PlacingSeconds(1, 20, 20), 0.2f);
    EXPECT_FLOAT_EQ(JigsawRules::PlacingSeconds(2, 20, 40), 0.05f);
    EXPECT_THROW(JigsawRules::PlacingSeconds(3, 20, 20), InvalidOperationException);
    // Numbers outside 1 to 12 go to the nearer end, so a damaged number still names a picture.
    EXPECT_EQ(JigsawRules::ClampPictureIndex(0), 1);
    EXPECT_EQ(JigsawRules::ClampPictureIndex(7), 7);
    EXPECT_EQ(JigsawRules::ClampPictureIndex(1000), 12);
}

// HoldToRange corrects the two counts from the placed pieces and reports to the RangeCheck when it
// had to change something. The rows give the stored values first and then the values expected
// after the correction.
TEST(JigsawData, StoredCountsAreHeldToWhatThePlacedPiecesAllow)
{
    // Added to the placed pieces in a plain int sum this value would overflow, so the rows with it
    // also cover the arithmetic of the check.
    constexpr int Largest = std::numeric_limits<int>::max();
    struct Case
    {
        int placed, completedRewards, available;
        int heldRewards, heldAvailable;
    };
    // An excessive count of available pieces drops to 0 and not to the largest allowed value. With
    // 40 placed and one tier paid the next end is 67: 10 available make 50 and stay, while 28 make
    // 68 and become 0. The paid tiers are recounted from the placed pieces, so 70 placed with -5
    // stored gives 2.
    const Case cases[] = {
        // Sound records stay as they are, also one whose tier was not yet paid when the game stopped.
        {40, 1, 10, 1, 10},
        {34, 0, 0, 0, 0},
        {100, 3, 0, 3, 0},
        // The tiers paid are those that the placed pieces reached.
        {40, -1, 0, 1, 0},
        {70, -5, 0, 2, 0},
        {5, Largest, 0, 0, 0},
        {100, 4, 0, 3, 0},
        // Pieces past the next unpaid threshold, or past those left, were never earned.
        {5, 0, 100, 0, 0},
        {5, 0, Largest, 0, 0},
        {40, 1, 28, 1, 0},
        {0, 0, -5, 0, 0},
        {99, 2, 2, 2, 0},
        {99, 2, 1, 2, 1},
    };
    const std::vector<JigsawPieceData> pieces = JigsawRules::GeneratePieces(JigsawRules::BoardSize);
    for (const Case& c : cases)
    {
        JigsawData record;
        record.allPiecesData = pieces;
        // The first pieces are claimed and the rest unclaimed, so the lists agree with each other
        // and only the two counts can be out of range.
        record.claimedPiecesData.assign(pieces.begin(), pieces.begin() + c.placed);
        record.unclaimedPiecesData.assign(pieces.begin() + c.placed, pieces.end());
        record.completedRewards = c.completedRewards;
        record.availablePieces = c.available;
        RangeCheck range;
        record.HoldToRange(range);
        const std::string row = Format("{0} placed, {1} paid, {2} earned", c.placed, c.completedRewards, c.available);
        EXPECT_EQ(record.completedRewards, c.heldRewards) << row;
        EXPECT_EQ(record.availablePieces, c.heldAvailable) << row;
        // True for the rows whose values are expected to change. The report has to be empty for
        // exactly the others, so a sound record is never called damaged.
        const bool held = c.heldRewards != c.completedRewards || c.heldAvailable != c.available;
        EXPECT_EQ(range.Outside().empty(), !held) << row << ": " << range.Outside();
    }
}

// Tier numbers and chest numbers run in opposite directions: tier 1 gets T3 and tier 3 gets T1. A
// fourth tier does not exist and throws.
TEST(JigsawProperties, TierOneOpensTheSmallestChest)
{
    EXPECT_EQ(JigsawProperties::GetChestViewBasedOnTierIndex(1), AnimationOrigin::TOURNAMENT_T3);
    EXPECT_EQ(JigsawProperties::GetChestViewBasedOnTierIndex(3), AnimationOrigin::TOURNAMENT_T1);
    EXPECT_THROW(JigsawProperties::GetChestViewBasedOnTierIndex(4), Exception);
}

// Drives the event in a launched game. The accessors go through the controller, so they can be
// used only once a launch has created it.
class JigsawTest : public HomeTest
{
protected:
    // High enough for the event to be offered; a launch at level 5 leaves it locked.
    static constexpr int Level = 60;

    static JigsawController& Jigsaw() { return *JigsawController::Get(); }
    static JigsawDataManager& Record() { return Jigsaw().Record(); }
    static int Coins() { return Hub().GetInventoryAmountOf("coins"); }
    static int Placed() { return static_cast<int>(Record().GetClaimedPieces().size()); }
    // Parses the text in Prefs, so a test sees what was really written and not what the data
    // manager holds in memory.
    static Json Stored() { return Json::Parse(Prefs::GetString(JigsawDataManager::KEY_FOR_SAVE)); }
    static JigsawHomeButton& Button() { return *World::Find<JigsawHomeButton>(); }

    /// On the home screen, past the activator, with the puzzle of this window started.
    void StartAtHome()
    {
        LaunchAtHome(Level);
        Tap("JigsawButton");
        Tap("JigsawStart");
        Until("JigsawPanel");
        // The rules open by themselves only on the first visit to the board, so the wait may run
        // out without being a failure. Left open, they would lie over the board for the taps that
        // follow.
        if (TryRunUntil([] { return Sight::Shows("JigsawInfoOk"); }, 3))
            Tap("JigsawInfoOk");
    }

    // Goes through the same cap as play does: Earn(1000) on a new puzzle leaves 34 pieces
    // available, not 1000.
    void Earn(int pieces) { Jigsaw().Machine()->EarnAPiece(pieces); }
    /// As the test page's button does.
    static void Place()
    {
        // Only starts the routine and returns. The pieces land in later frames, so a caller has to
        // run the game until the count it needs is reached.
        const Ref<JigsawMachine> machine = Jigsaw().Machine();
        machine->StartRoutine(machine->PlaceAPiece());
    }
    void PlaceAll()
    {
        // Suits runs that end short of a tier. Tests that reach a tier call Place and deal with
        // the chest themselves.
        Place();
        // An empty count alone is not enough: the machine must also have stopped placing, so that
        // the next step does not begin in the middle of a landing.
        RunUntil([] { return Record().GetAmountOfAvailablePieces() == 0 && !Jigsaw().Machine()->IsPlacing(); },
                 "the pieces to be placed", 120);
    }
    void OpenBoard()
    {
        // The board may have opened by itself for earned pieces, and then there is no home button
        // to tap.
        if (!Sight::Shows("JigsawPanel"))
            Tap("JigsawButton");
        Until("JigsawPanel");
    }
};

// Below the unlock level a complete record is written all the same. It starts with picture 1 and
// an empty list, because the hundred pieces are laid out only when the player starts the puzzle.
TEST_F(JigsawTest, AFreshRecordIsStoredAtOnceWithTheFirstPicture)
{
    LaunchAtHome(5);
    const Json stored = Stored();
    EXPECT_TRUE(stored["FirstTimeShowing"].AsBool());
    EXPECT_EQ(stored["LastEventIndex"].AsInt(), 1);
    EXPECT_EQ(stored["AllPiecesData"].ToString(), "[]");
    EXPECT_FALSE(stored["EventActivated"].AsBool());
    EXPECT_FALSE(Jigsaw().IsUnlocked());
}

TEST_F(JigsawTest, StartLaysOutAPuzzleOfTheMonthAndOpensItFirst)
{
    StartAtHome();
    EXPECT_EQ(Record().GetAllPieces().size(), 100u);
    EXPECT_EQ(Record().GetUnclaimedPieces(), Record().GetAllPieces());
    // This flag is true while a started puzzle is unfinished, well before its window closes. It
    // turns false when the last tier is paid, and when an ended puzzle is cleared away.
    EXPECT_TRUE(Record().GetIsExpired());
    EXPECT_FALSE(Record().GetWaitingStart());
    EXPECT_EQ(Record().GetLastEventIndex(), Options().now.Month());
    EXPECT_EQ(Jigsaw().Machine()->BackgroundPieces().size(), 100u);

    // The period is the day of unlocking, in every cycle.
    const DateTime day = Options().now.Date();
    EXPECT_EQ(Prefs::GetString("jigsaw_state"), day.ToString("yyyyMMdd"));
    EXPECT_EQ(Stored()["ProperActivationDate"].AsString(), day.ToString("yyyy-MM-ddT00:00:00"));
    ASSERT_FALSE(SentEvents("zq_challenge_start").empty());

    // A reload keeps the three lists as they were stored.
    Earn(3);
    // Three pieces are well short of the tier at 34, so no chest interrupts the placing.
    PlaceAll();
    // The list is copied before Load replaces the record, so the comparison is between the state
    // before and the state read back. Three of the hundred pieces are placed, which leaves 97.
    const auto claimed = Record().GetClaimedPieces();
    Record().Load();
    EXPECT_EQ(Record().GetClaimedPieces(), claimed);
    EXPECT_EQ(Record().GetUnclaimedPieces().size(), 97u);
}

TEST_F(JigsawTest, EarnedPiecesStopAtTheNextTierAndLevelsThenCarryNone)
{
    StartAtHome();
    // Shows that a level does carry a piece while the tier has room, so the empty results further
    // down come from the cap.
    EXPECT_EQ(Jigsaw().GetCollectablesGameplayData().size(), 1u);
    Earn(1000);
    EXPECT_EQ(Record().GetAmountOfAvailablePieces(), 34);
    EXPECT_TRUE(Record().GetForceOpenView());
    // Asked twenty times, so that a piece handed out only now and then would be noticed too.
    for (int level = 0; level < 20; ++level)
        EXPECT_TRUE(Jigsaw().GetCollectablesGameplayData().empty());
    // A level that carried nothing still reports its result, with an amount of 0, and that must
    // leave the count alone.
    Jigsaw().NotifyCollectableObtained(0, 0);
    EXPECT_EQ(Record().GetAmountOfAvailablePieces(), 34);
}

TEST_F(JigsawTest, EachTierPaysOnceAsItsPieceIsPlacedAndTheLastCompletesThePuzzle)
{
    StartAtHome();
    // The coins expected are read from the settings in use, so the test holds when the amounts are
    // changed.
    const auto& tiers = Jigsaw().GetCastProperties().jisgawRewards;
    int expected = Coins();
    for (int tier = 1; tier <= 3; ++tier)
    {
        // The cap makes this earn exactly one tier in each round: 34 pieces, then 33, then 33.
        Earn(1000);
        OpenBoard();
        Place();
        // Stops in the frame in which the count reaches the tier's end, so the coin check that
        // follows proves that payment does not wait for the chest.
        RunUntil([&] { return Placed() == JigsawRules::Threshold(tier); }, "the tier's last piece", 60);
        // Paid in the frame of the piece that reaches it, before the chest shows.
        expected += tiers[tier - 1].rewards[0].First().rewardAmount;
        EXPECT_EQ(Coins(), expected);
        EXPECT_EQ(Record().GetCompletedRewards(), tier);
        // The countdown gives way once the last tier is paid.
        RunFrames(3);
        EXPECT_EQ(Shows(JigsawTexts::Finished().Resolve()), tier == 3) << tier;
        Until("ChestScene");
        // Going home passes the chest. The coins must stay as they were, because the chest only
        // shows what has already been paid.
        GoHome();
        EXPECT_EQ(Coins(), expected);
    }
    EXPECT_TRUE(Record().GetIsCompleted());
    EXPECT_FALSE(Record().GetIsExpired());
    EXPECT_TRUE(Record().GetUnclaimedPieces().empty());
    EXPECT_EQ(SentEvents("zq_challenge_end").back()["end_reason"].AsString(), "completed");
    EXPECT_TRUE(Jigsaw().GetCollectablesGameplayData().empty());
}

TEST_F(JigsawTest, ATierPreviewIsClosedOnlyByATapOutsideItOnceItHasOpened)
{
    StartAtHome();
    const JigsawHeader& header = *World::Find<JigsawHeader>();
    // Gives the rectangle of the rewards box if it is visible now, and nothing otherwise. It is
    // asked afresh each time because the box changes while it opens.
    const auto box = [] {
        for (const Ui::VisibleItem& item : Ui::ListVisible())
        {
            if (item.name == "JigsawTierRewards")
                return std::optional(item.rect);
        }
        return std::optional<Rect>();
    };
    Tap("JigsawGift2");
    // Two frames are enough for the box to be visible but not for it to count as open.
    RunFrames(2);
    const std::optional<Rect> opening = box();
    ASSERT_TRUE(opening);
    EXPECT_FALSE(header.IsBoxOpen()) << "still opening";
    const Vector2 inside = opening->Center();
    // The panel's title, which takes no taps.
    const Vector2 outside = Sight::TapPoint(JigsawTexts::Title().Resolve()).value();
    // Both taps fall in the opening time and must have no effect. Were the outside one remembered,
    // the box would close as soon as it had opened.
    TapAt(inside);
    TapAt(outside);
    RunSeconds(1);
    EXPECT_TRUE(header.IsBoxOpen()) << "taps while it opens";
    const std::optional<Rect> open = box();
    ASSERT_TRUE(open);
    // The two points were chosen while the box was still opening, so they are checked against its
    // final rectangle before they are used again.
    ASSERT_TRUE(open->Contains(inside));
    ASSERT_FALSE(open->Contains(outside));

    TapAt(inside);
    RunSeconds(1);
    EXPECT_TRUE(header.IsBoxOpen()) << "a tap inside";
    TapAt(outside);
    RunSeconds(1);
    EXPECT_FALSE(header.IsBoxOpen()) << "a tap outside";
    EXPECT_FALSE(box());
}

TEST_F(JigsawTest, AGameKilledWhilePiecesLandKeepsEachPlacedPieceAndItsTier)
{
    // This session ends on the home screen with 34 pieces earned and none placed, which is the
    // state that makes the next launch open the board.
    EarlierLaunch([&] {
        StartAtHome();
        GoHome();
        Earn(1000);
        Prefs::SetInt("coins-before", Coins());
    });
    // The next launch opens the board by itself, and the pieces land; the game dies during the tier's chest.
    EarlierLaunch(
        [&] {
            LaunchGame();
            // The controller is tested first because the wait begins before the game has created
            // it, and Placed() would dereference nothing.
            RunUntil([] { return JigsawController::Get() && Placed() == 34; }, "the tier's piece", 120);
            // The rules opened by themselves at the first opening only.
            EXPECT_FALSE(Sight::Shows("JigsawInfoOk"));
            // Lets the game go a few frames past the tier's last piece before it is killed, so
            // payment has been made but the chest has not been finished.
            RunFrames(3);
        },
        Ending::Kill);

    LaunchGame();
    GoHome();
    const int tier = Jigsaw().GetCastProperties().jisgawRewards[0].rewards[0].First().rewardAmount;
    EXPECT_EQ(Placed(), 34);
    EXPECT_EQ(Record().GetAmountOfAvailablePieces(), 0);
    EXPECT_EQ(Record().GetCompletedRewards(), 1);
    // One tier's coins on top of the earlier amount: the kill neither lost the payment nor caused
    // a second one.
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before") + tier);
    // The board that opened by itself does not open again.
    EXPECT_FALSE(Record().GetForceOpenView());
    // The next piece is not blocked, and pays nothing more.
    Earn(1);
    PlaceAll();
    EXPECT_EQ(Placed(), 35);
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before") + tier);
}

/// An end of the started puzzle that no window could have.
class JigsawDamagedEndTest : public JigsawTest, public testing::WithParamInterface<DamagedMember>
{
};

TEST_P(JigsawDamagedEndTest, IsReportedOnceAndTheStartedPuzzleIsKeptInThisWindow)
{
    // The edition is part of the launch options, so it has to be set before the first launch.
    Options().launch.config = GetParam().edition;
    EarlierLaunch([&] {
        StartAtHome();
        GoHome();
        Earn(2);
        PlaceAll();
        Prefs::SetInt("placed", Placed());
    });
    // An hour keeps the date well inside the puzzle's window, so anything that ends the puzzle
    // here would come from the damaged end time.
    StayAway(TimeSpan::FromHours(1));
    OpenData();
    const int placed = Prefs::GetInt("placed");
    // With nothing placed, the later comparison would pass even if the puzzle had been thrown
    // away.
    ASSERT_GT(placed, 0);
    SetStoredMember(JigsawDataManager::KEY_FOR_SAVE, GetParam().member, GetParam().value);
    // Created before the launch, since the damage is reported while the record is read. The count
    // of 1 also shows that the corrected record is not reported again.
    const LogRecorder log;
    LaunchAtHome(Level);
    EXPECT_EQ(log.Count("JIGSAW_SAVE_KEY is damaged"), 1);
    EXPECT_TRUE(Jigsaw().IsEventPeriodActive());
    EXPECT_TRUE(Record().GetIsExpired());
    EXPECT_EQ(Placed(), placed);
    // The end must have been set anew to a time still to come; the stored one would have closed
    // the window at once.
    EXPECT_GT(Record().GetEventEndTime(), AppTime::Get()->CurrentDateTime().Ticks());
}

// The end is held in ticks of 100 nanoseconds, so the largest int is only about 215 seconds after
// the start of year 1. It is as impossible an end as the negative ones.
INSTANTIATE_TEST_SUITE_P(Ends, JigsawDamagedEndTest,
                         testing::ValuesIn(DamagedMembers({"EventEndTime"}, {-1, -5, std::numeric_limits<int>::max()})),
                         NameOfDamagedMember);

TEST_F(JigsawTest, TheBlockerComesDownWhenAChestFails)
{
    StartAtHome();
    // Without reward entries the payment of the first tier fails in the middle of the placing
    // routine.
    GameConfiguration::Get().jigsawProperties.As<JigsawProperties>()->jisgawRewards.clear();
    Earn(1000);
    Place();
    RunUntil([] { return Placed() == 34; }, "the tier's piece", 60);
    RunFrames(2);
    // Collects the error that the failed chest leaves behind. The point of the test is what comes
    // after it: the machine is idle again and nothing covers the board, so the player is not
    // stuck.
    TakeUncaught();
    EXPECT_FALSE(Jigsaw().Machine()->IsPlacing());
    EXPECT_FALSE(Sight::Shows("JigsawPlacingBlocker"));
}

/// A stored count that no play could have left, on a puzzle with its first tier paid.
class JigsawDamagedCountTest : public JigsawTest, public testing::WithParamInterface<StoredNumber>
{
};

TEST_P(JigsawDamagedCountTest, TheBoardOpensAndPaysOnlyTheTiersThatPlacedPiecesReach)
{
    Options().launch.config = GetParam().edition;
    // Leaves a sound state to damage: 34 pieces placed, the first tier paid and its chest seen,
    // and two more pieces earned.
    EarlierLaunch([&] {
        StartAtHome();
        Earn(1000);
        Place();
        RunUntil([] { return Placed() == 34; }, "the tier's piece", 60);
        Until("ChestScene");
        GoHome();
        Earn(2);
        Prefs::SetInt("coins-before", Coins());
    });
    OpenData();
    SetStoredMember(JigsawDataManager::KEY_FOR_SAVE, GetParam().field, GetParam().value);

    const LogRecorder log;
    LaunchGame();
    GoHome();
    EXPECT_EQ(log.Count("The stored record JIGSAW_SAVE_KEY is damaged"), 1);
    // The paid tiers follow from the 34 placed pieces, so a damaged count comes back as 1. As 0 it
    // would pay the first tier again.
    EXPECT_EQ(Record().GetCompletedRewards(), 1);
    // The earned pieces are kept unless they were the damaged count; the board may have opened by itself for them.
    const int earned = GetParam().field == "AvailablePieces" ? 0 : 2;
    // The sum is compared because the board may already have moved some pieces from available to
    // placed.
    EXPECT_EQ(Placed() + Record().GetAmountOfAvailablePieces(), 34 + earned);
    OpenBoard();
    RunUntil([] { return Record().GetAmountOfAvailablePieces() == 0 && !Jigsaw().Machine()->IsPlacing(); },
             "the pieces to be placed", 60);
    EXPECT_EQ(Placed(), 34 + earned);
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before"));
    // Up to the next tier, and that tier pays once, at its own piece.
    Earn(1000);
    // Whatever was left, the cap stops at the second tier's end: with 36 placed, 31 of the
    // thousand are kept.
    EXPECT_EQ(Placed() + Record().GetAmountOfAvailablePieces(), 67);
    Place();
    RunUntil([] { return Placed() == 67; }, "the tier's piece", 60);
    const int second = Jigsaw().GetCastProperties().jisgawRewards[1].rewards[0].First().rewardAmount;
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before") + second);
    EXPECT_EQ(Record().GetCompletedRewards(), 2);
    Until("ChestScene");
    GoHome();
    EXPECT_EQ(Coins(), Prefs::GetInt("coins-before") + second);
}

INSTANTIATE_TEST_SUITE_P(Counts, JigsawDamagedCountTest,
                         testing::ValuesIn(InBothEditions<StoredNumber>({
                             {"TiersPaidMinusOne", "CompletedRewards", -1},
                             {"TiersPaidMinusFive", "CompletedRewards", -5},
                             {"EarnedPastTheBoard", "AvailablePieces", 100},
                             {"EarnedLargest", "AvailablePieces", std::numeric_limits<int>::max()},
                         })),
                         NameOfStoredNumber<testing::TestParamInfo<StoredNumber>>);

TEST_F(JigsawTest, ADamagedPictureNumberShowsTheNearestMonth)
{
    OpenData();
    // Only two members are stored; the number 40 lies past the twelve pictures and must come out
    // as 12.
    Prefs::SetString(JigsawDataManager::KEY_FOR_SAVE, R"({"LastEventIndex": 40, "FirstTimeShowing": true})");
    LaunchAtHome(Level);
    Jigsaw().Machine()->LoadData();
    EXPECT_EQ(Jigsaw().Machine()->Picture().Name(), "jigsawImages/12.jpg");
}

TEST_F(JigsawTest, AWindowThatClosesOnAnUnfinishedPuzzleIsReportedOnceAndStartsAnew)
{
    EarlierLaunch([&] {
        StartAtHome();
        Earn(5);
        PlaceAll();
        GoHome();
    });
    // Eleven days on, the window has closed while the puzzle had 5 of its 100 pieces.
    StayAway(TimeSpan::FromDays(11));
    LaunchGame();
    GoHome();
    std::vector<Json> ends = SentEvents("zq_challenge_end");
    // Other events send the same analytics event, so only the entries of the jigsaw are counted.
    std::erase_if(ends, [](const Json& end) { return end["challenge_name"].AsString() != "Jigsaw"; });
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]["end_reason"].AsString(), "expired");
    // The result that is sent is the number of placed pieces, as text.
    EXPECT_EQ(ends[0]["challenge_result"].AsString(), "5");
    EXPECT_TRUE(Record().GetAllPieces().empty());
    EXPECT_FALSE(Record().GetIsExpired());
    EXPECT_TRUE(Record().GetFirstTimeShowing());
    // Unlocked for good, even if the unlock level rises.
    GameConfiguration::Get().jigsawProperties->minimumLevel = 500;
    EXPECT_TRUE(Jigsaw().IsUnlocked());
}

TEST_F(JigsawTest, AWindowThatClosesOnAPuzzleNeverStartedOffersNoEndedPanel)
{
    EarlierLaunch([&] {
        LaunchAtHome(Level);
        GoHome();
        // Confirms that the session left the offer untouched, so there is no puzzle whose end
        // could be shown.
        ASSERT_TRUE(Record().GetAllPieces().empty());
    });
    // Into the days between two windows.
    StayAway(TimeSpan::FromDays(11));
    LaunchGame();
    GoHome();
    EXPECT_FALSE(Jigsaw().HandlePopupToShow());
}

TEST_F(JigsawTest, ALaterWindowOffersANewPuzzleOfItsOwnMonth)
{
    EarlierLaunch([&] {
        StartAtHome();
        Earn(1000);
        Place();
        RunUntil([] { return Placed() == 34; }, "the tier's piece", 60);
        ASSERT_EQ(Record().GetCompletedRewards(), 1);
        Until("ChestScene");
        GoHome();
    });
    // Three cycles of fourteen days on, in another month. The first launch ends the old puzzle, the next offers one.
    StayAway(TimeSpan::FromDays(42));
    EarlierLaunch([&] {
        LaunchGame();
        GoHome();
        EXPECT_TRUE(Record().GetAllPieces().empty());
    });
    // This second launch after the gap is the one that offers the puzzle, because the one before
    // it was used to clear the old record.
    LaunchGame();
    GoHome();
    Tap("JigsawButton");
    Tap("JigsawStart");
    Until("JigsawPanel");
    // The rules open by themselves again, and the first tier is there to be won again.
    Until("JigsawInfoOk");
    Earn(1000);
    // A full first tier can be earned again, so the tier paid in the old puzzle was not carried
    // over.
    EXPECT_EQ(Record().GetAmountOfAvailablePieces(), 34);
    EXPECT_EQ(Record().GetLastEventIndex(), Options().now.Month());
    EXPECT_EQ(Jigsaw().Machine()->Picture().Name(), "jigsawImages/" + ToText(Options().now.Month()) + ".jpg");
    EXPECT_EQ(Record().GetUnclaimedPieces().size(), 100u);
}

TEST_F(JigsawTest, OfflineTheEventOffersNothingAndHidesItsMark)
{
    EarlierLaunch([&] {
        StartAtHome();
        GoHome();
        Earn(1);
        // As when earned pieces reach a tier.
        Record().SetForceOpenView(true);
    });
    // The device is put offline before the launch, so the event never sees a connection in this
    // session.
    SetDevice("online", "false");
    LaunchGame();
    GoHome();
    // The board did not open by itself, and does not.
    EXPECT_TRUE(Record().GetForceOpenView());
    EXPECT_FALSE(Jigsaw().HandlePopupToShow());
    for (int level = 0; level < 20; ++level)
        EXPECT_TRUE(Jigsaw().GetCollectablesGameplayData().empty());
    EXPECT_FALSE(Button().ShowsAttention());
}

TEST_F(JigsawTest, OnlyACollectedPieceFliesItsPlusOneAndOnlyOnce)
{
    StartAtHome();
    GoHome();
    // The results screen's button flies it, or the home screen's when there is none.
    const auto flying = [] {
        // Inactive buttons are included because the one chosen to fly the label need not be on the
        // screen that shows now.
        std::vector<Ref<JigsawHomeButton>> buttons = World::FindAll<JigsawHomeButton>(Inactive::Include);
        std::erase_if(buttons, [](const auto& button) { return !button->WillAnimate(); });
        return buttons;
    };
    Jigsaw().NotifyCollectableObtained(0, 0);
    // An amount of 0 must not arm any button, or a level without a piece would show a +1.
    EXPECT_TRUE(flying().empty());
    EXPECT_EQ(Record().GetAmountOfAvailablePieces(), 0);
    Jigsaw().NotifyCollectableObtained(1, 0);
    ASSERT_EQ(flying().size(), 1u);
    EXPECT_EQ(Record().GetAmountOfAvailablePieces(), 1);
    EXPECT_TRUE(Button().ShowsAttention());
    const Ref<JigsawHomeButton> button = flying().front();
    // The task has to be kept and watched while frames run, since the flight takes time.
    Task<> flight = button->AnimateSynchronous();
    RunUntil([&] { return flight.IsDone(); }, "the flight", 10);
    EXPECT_TRUE(flying().empty());
    // The flight used up the armed state, so a second call has nothing to do and returns a
    // finished task.
    EXPECT_TRUE(button->AnimateSynchronous().IsDone());
}

TEST_F(JigsawTest, AnOfferClosedWithoutStartWaitsOnTheButton)
{
    LaunchAtHome(Level);
    // As for a player who came up from below the unlock level, whose event was reset on the way.
    Jigsaw().DevelopmentReset();
    Tap("JigsawButton");
    Until("JigsawStart");
    Tap("Close");
    RunSeconds(1);
    EXPECT_TRUE(Button().ShowsAttention());
    // Once closed, the offer does not come up by itself again; only the mark on the button points
    // to it.
    EXPECT_FALSE(Jigsaw().HandlePopupToShow());
    Tap("JigsawButton");
    Tap("JigsawStart");
    Until("JigsawPanel");
    EXPECT_FALSE(Record().GetWaitingStart());
    // The rules open by themselves at the board's first opening only.
    Until("JigsawInfoOk");
    Tap("JigsawInfoOk");
    GoHome();
    OpenBoard();
    // The wait is meant to run out here, which shows that the rules stay closed on the second
    // visit.
    EXPECT_FALSE(TryRunUntil([] { return Sight::Shows("JigsawInfoOk"); }, 3));
}

}

}
