#include "events/jigsaw/jigsaw_data_manager.h"

#include "events/jigsaw/jigsaw_rules.h"
#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/storage/stored_json.h"

#include <algorithm>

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

void JigsawData::HoldToRange(RangeCheck& range)
{
    const int placed = static_cast<int>(claimedPiecesData.size());
    // A tier is paid in the frame of the piece that reaches it, so the placed pieces tell which tiers were paid.
    range("CompletedRewards", completedRewards, 0, JigsawRules::TierCount, JigsawRules::GetNextRewardIndex(placed));
    // Earned pieces past the next unpaid threshold would pay tiers that no level won; they count as none.
    const int toNextTier = JigsawRules::GetDifferenceToMax({.placed = placed, .completedRewards = completedRewards});
    const int most = std::min(toNextTier, static_cast<int>(unclaimedPiecesData.size()));
    range("AvailablePieces", availablePieces, 0, most, 0);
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
