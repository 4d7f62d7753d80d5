#include "events/jigsaw/jigsaw_data_manager.h"

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/storage/stored_json.h"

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
