#include "events/jigsaw/jigsaw_data_manager.h"

#include "events/jigsaw/jigsaw_properties.h"
#include "events/jigsaw/jigsaw_rules.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/game_configuration.h"
#include "metagame/storage/stored_json.h"
#include "runtime/format.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace Tumbletile
{

void JigsawData::Fields(JsonFields& field)
{
    field("EventEndTime", eventEndTime);
    field("FirstTimeShowing", firstTimeShowing);
    field("WaitingStart", waitingStart);
    field("IsCompleted", isCompleted);
    field("FirstTimeOfTheWeek", firstTimeOfTheWeek);
    field("ForceOpenView", forceOpenView);
    field("ShouldShowExpired", isExpired);
    field("CompletedRewards", completedRewards);
    field("AllPiecesData", allPiecesData);
    field("DrawnPieces", claimedPiecesData);
    field("RemainingPieces", unclaimedPiecesData);
    field("EventActivated", eventActivated);
    field("ProperActivationDate", properActivationDate);
    field("AmountOfTimesActivated", amountOfTimesActivated);
    field("LastEventIndex", lastEventIndex);
    field("AvailablePieces", availablePieces);
}

namespace
{

/// Every board is cut alike, so a stored piece is the board's piece of its name or, failing that, of its place. A
/// piece whose numbers differ from that one's would be drawn off the board or with another piece's edges: it becomes
/// that one. The first such piece of a list is noted. One that names no piece of the board and lies off it is kept.
void HoldPieces(std::string_view list, std::vector<JigsawPieceData>& pieces, const std::vector<JigsawPieceData>& board,
                RangeCheck& range)
{
    bool noted = false;
    for (std::size_t index = 0; index < pieces.size(); ++index)
    {
        JigsawPieceData& piece = pieces[index];
        auto sound = std::ranges::find(board, piece.PieceName, &JigsawPieceData::PieceName);
        if (sound == board.end())
            sound = std::ranges::find_if(board, [&](const auto& cut) { return cut.X == piece.X && cut.Y == piece.Y; });
        if (sound == board.end() || *sound == piece)
            continue;
        if (!std::exchange(noted, true))
        {
            const std::string at = Format("{0}.{1}.", list, index);
            range(at + "X", piece.X, sound->X, sound->X);
            range(at + "Y", piece.Y, sound->Y, sound->Y);
            range(at + "MaskIndex.x", piece.MaskIndex.x, sound->MaskIndex.x, sound->MaskIndex.x);
            range(at + "MaskIndex.y", piece.MaskIndex.y, sound->MaskIndex.y, sound->MaskIndex.y);
            for (const auto& [name, side, cut] : {std::tuple{"Top", piece.Top, sound->Top},
                                                  {"Left", piece.Left, sound->Left},
                                                  {"Bottom", piece.Bottom, sound->Bottom},
                                                  {"Right", piece.Right, sound->Right}})
            {
                int edge = static_cast<int>(side);
                range(at + name, edge, static_cast<int>(cut), static_cast<int>(cut));
            }
        }
        piece = *sound;
    }
}

bool Holds(const std::vector<JigsawPieceData>& pieces, const JigsawPieceData& piece)
{
    return std::ranges::find(pieces, piece) != pieces.end();
}

/// The pieces of `from` in their order, each once, leaving out those of `without`.
std::vector<JigsawPieceData> Each(const std::vector<JigsawPieceData>& from, const std::vector<JigsawPieceData>& without)
{
    std::vector<JigsawPieceData> each;
    for (const JigsawPieceData& piece : from)
    {
        if (!Holds(each, piece) && !Holds(without, piece))
            each.push_back(piece);
    }
    return each;
}

/// Gives a list the entries that the game would have written, when it holds another number of them.
void HoldEntries(std::string_view name, std::vector<JigsawPieceData>& list, const std::vector<JigsawPieceData>& sound,
                 RangeCheck& range)
{
    if (range.Entries(name, list, sound.size(), [&](std::size_t index) { return sound.at(index); }))
        list = sound;
}

/// A started puzzle lays out the whole board, and each of its pieces is either placed or remaining, once. A list that
/// lost or repeated entries is made whole from the other: the placed pieces are those not remaining, unless no piece
/// remains, when the placed ones tell which do. So no piece is given, lost, or left out of the draw.
void HoldPuzzle(JigsawData& record, const std::vector<JigsawPieceData>& board, RangeCheck& range)
{
    auto& placed = record.claimedPiecesData;
    auto& remaining = record.unclaimedPiecesData;
    if (record.allPiecesData.empty() && placed.empty() && remaining.empty())
        return;
    HoldEntries("AllPiecesData", record.allPiecesData, board, range);
    if (remaining.empty())
    {
        const std::vector<JigsawPieceData> soundPlaced = Each(placed, {});
        HoldEntries("DrawnPieces", placed, soundPlaced, range);
        HoldEntries("RemainingPieces", remaining, Each(board, soundPlaced), range);
        return;
    }
    const std::vector<JigsawPieceData> soundRemaining = Each(remaining, {});
    std::vector<JigsawPieceData> soundPlaced = Each(placed, soundRemaining);
    for (const JigsawPieceData& piece : Each(board, soundRemaining))
    {
        if (!Holds(soundPlaced, piece))
            soundPlaced.push_back(piece);
    }
    HoldEntries("DrawnPieces", placed, soundPlaced, range);
    HoldEntries("RemainingPieces", remaining, soundRemaining, range);
}

}

void JigsawData::HoldToRange(RangeCheck& range)
{
    const std::vector<JigsawPieceData> board = JigsawRules::GeneratePieces(JigsawRules::BoardSize);
    HoldPieces("AllPiecesData", allPiecesData, board, range);
    HoldPieces("DrawnPieces", claimedPiecesData, board, range);
    HoldPieces("RemainingPieces", unclaimedPiecesData, board, range);
    HoldPuzzle(*this, board, range);

    const int placed = static_cast<int>(claimedPiecesData.size());
    // A tier is paid in the frame of the piece that reaches it, so the placed pieces tell which tiers were paid.
    range("CompletedRewards", completedRewards, 0, JigsawRules::TierCount, JigsawRules::GetNextRewardIndex(placed));
    // Earned pieces past the next unpaid threshold would pay tiers that no level won; they count as none.
    const int toNextTier = JigsawRules::GetDifferenceToMax({.placed = placed, .completedRewards = completedRewards});
    const int most = std::min(toNextTier, static_cast<int>(unclaimedPiecesData.size()));
    range("AvailablePieces", availablePieces, 0, most, 0);
}

void JigsawDataManager::HoldToSettings(JigsawData& record, RangeCheck& range)
{
    if (!record.eventActivated)
        return;
    // The day that the cycles count from is the one that the stored window's end counts from; with no window stored,
    // the event is activated today, as on a fresh start.
    DateTime sound = AppTime::Get()->CurrentDateTime().Date();
    const auto properties = GameConfiguration::Get().jigsawProperties.As<JigsawProperties>();
    if (properties && record.eventEndTime != 0)
    {
        const DynamicLevelActivation& cycle = properties->dynamicLevelActivation;
        sound = DateTime(record.eventEndTime).Date().AddDays(-(cycle.durationDays + cycle.offsetFromUnlockDays));
    }
    std::int64_t day = record.properActivationDate.Ticks();
    if (range.Date("ProperActivationDate", day, sound.Ticks(), true))
        record.properActivationDate = DateTime(day);
}

Ref<JigsawDataManager> JigsawDataManager::Get()
{
    return FindOnce<JigsawDataManager>();
}

void JigsawDataManager::Load()
{
    if (!Prefs::HasKey(KEY_FOR_SAVE))
        _record.lastEventIndex = 1;
    StoredChallengeDataManager::Load();
}

void JigsawDataManager::ClaimPiece(std::size_t unclaimedIndex)
{
    auto& unclaimed = _record.unclaimedPiecesData;
    _record.claimedPiecesData.push_back(unclaimed.at(unclaimedIndex));
    unclaimed.erase(unclaimed.begin() + static_cast<std::ptrdiff_t>(unclaimedIndex));
    _record.availablePieces -= 1;
    _record.isExpired = true;
    Save();
}

}
