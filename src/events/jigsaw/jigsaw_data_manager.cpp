#include "events/jigsaw/jigsaw_data_manager.h"

#include "foundation/singletons/singleton_behaviour_with_get.h"
#include "metagame/storage/stored_json.h"

namespace Tumbletile
{

void JigsawData::Fields(JsonFields& field)
{
    TicksField(field, "EventEndTime", eventEndTime);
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

void JigsawDataManager::SetFirstTimeOfTheWeek(bool value)
{
    _record.firstTimeOfTheWeek = value;
    Save();
}

void JigsawDataManager::SetIsExpired(bool value)
{
    _record.isExpired = value;
    Save();
}

void JigsawDataManager::SetWaitingStart(bool value)
{
    _record.waitingStart = value;
    Save();
}

void JigsawDataManager::SetAllPieces(std::vector<JigsawPieceData> pieces)
{
    _record.allPiecesData = std::move(pieces);
    Save();
}

void JigsawDataManager::SetUnclaimedPieces(std::vector<JigsawPieceData> pieces)
{
    _record.unclaimedPiecesData = std::move(pieces);
    Save();
}

void JigsawDataManager::SetClaimedPieces(std::vector<JigsawPieceData> pieces)
{
    _record.claimedPiecesData = std::move(pieces);
    Save();
}

void JigsawDataManager::SetForceOpenView(bool value)
{
    _record.forceOpenView = value;
    Save();
}

void JigsawDataManager::SetAmountOfAvailablePieces(int amount)
{
    _record.availablePieces = amount;
    Save();
}

void JigsawDataManager::SetCompletedRewards(int tiers)
{
    _record.completedRewards = tiers;
    Save();
}

void JigsawDataManager::SetCurrentEvent(int index)
{
    _record.lastEventIndex = index;
    Save();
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

DateTime JigsawDataManager::GetProperActivationDate(DateTime now)
{
    if (!_record.eventActivated)
    {
        _record.properActivationDate = now;
        _record.eventActivated = true;
        Save();
    }
    return _record.properActivationDate;
}

}
