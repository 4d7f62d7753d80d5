/*
 * Limits rewarded videos to a number of paid rewards in each period and keeps the count in
 * storage. The record is loaded at construction; a request outside a period starts and saves a new
 * one, and each reward raises the count and saves again. `IsRewardedVideoAllowedByRules` reads the
 * same record, but `ShowRewardedVideo` does not consult it, so that question belongs to the
 * caller, before the request.
 */
#include "ads/helper/rewarded_video_iap_behaviour.h"

#include "metagame/clock/app_time.h"
#include "metagame/config/ad_configs.h"
#include "metagame/hub/data_manager.h"
#include "metagame/storage/stored_json.h"
#include "runtime/call_if_set.h"

namespace Tumbletile
{

void RewardedVideoIAPBehaviour::RewardedSaveInfo::Fields(JsonFields& field)
{
    field("LastDateRewardedWasSeen", lastDateRewardedWasSeen);
    field("NumberOfRewardedsForReviveShown", numberOfRewardedsForReviveShown);
    field.OmitEmpty("LastDateRewardedWasSeenUtc", lastInstantRewardedWasSeen);
    // The minimum date marks that there is no period, and must not become an instant, which would
    // pass for a start.
    if (field.IsReading() && !lastInstantRewardedWasSeen && lastDateRewardedWasSeen != DateTime::MinValue())
        lastInstantRewardedWasSeen = lastDateRewardedWasSeen.WithKind(DateTimeKind::Local).ToUniversalTime();
}

RewardedVideoIAPBehaviour::RewardedVideoIAPBehaviour(std::shared_ptr<const ReviveRewardedVideoConfig> config,
                                                     Ref<AppTime> appTime)
    : _reviveRewardedVideoConfig(std::move(config)),
      _appTime(std::move(appTime)),
      _period(LoadStored<RewardedSaveInfo>(SAVE_KEY).value_or(RewardedSaveInfo()))
{
}

void RewardedVideoIAPBehaviour::ShowRewardedVideo(RewardedVideoRequest request)
{
    if (Wrapper())
    {
        // The period begins before it is known whether a video opens, so a refused request starts
        // it as well.
        if (!IsInPeriod())
            StartPeriod();
        // The lambda holds `this`, so the behaviour must outlive the ad. `TryShow` wraps it in
        // turn, which brings the music back before the reward is paid.
        request.onRewardUser = [this, onRewardUser = request.onRewardUser] { PayReward(onRewardUser); };
        if (TryShow(request, {}))
            return;
    }
    if (request.shouldShowMessage)
        ShowNoVideoMessage(request.onAdCancelled);
    else
        CallIfSet(request.onAdCancelled);
    CallIfSet(request.onNotAvailable);
}

bool RewardedVideoIAPBehaviour::IsRewardedVideoAllowedByRules() const
{
    // With an amount of 2, a count of 1 still allows a video and a count of 2 refuses it until the
    // period ends. The count of a period that has ended no longer matters.
    const bool isUsedUp =
        IsInPeriod() && _period.numberOfRewardedsForReviveShown >= _reviveRewardedVideoConfig->amountPerPeriod;
    return IsEnabledAtThisLevel(*_reviveRewardedVideoConfig) && !isUsedUp;
}

bool RewardedVideoIAPBehaviour::IsInPeriod() const
{
    // A length of the game's time, counted on its instant, so that no change of zone or summer time moves its end.
    const std::optional<DateTime> start = _period.lastInstantRewardedWasSeen;
    // The end is excluded: in a period of 60 minutes, minute 59 is inside and minute 60 is
    // outside.
    return start &&
           (_appTime->CurrentInstant() - *start).TotalMinutes() < _reviveRewardedVideoConfig->periodDurationInMinutes;
}

void RewardedVideoIAPBehaviour::StartPeriod()
{
    // The count is not named here, so it goes back to 0.
    _period = {
        .lastDateRewardedWasSeen = _appTime->CurrentDateTime().WithKind(DateTimeKind::Unspecified),
        .lastInstantRewardedWasSeen = _appTime->CurrentInstant(),
    };
    SaveStored(SAVE_KEY, _period);
}

void RewardedVideoIAPBehaviour::PayReward(const std::function<void()>& onRewardUser)
{
    // Raised before the callback, so that code in it which asks the rules sees this video as used.
    ++_period.numberOfRewardedsForReviveShown;
    CallIfSet(onRewardUser);
    DataManager::Get()->OnWatchRewardedVideo();
    SaveStored(SAVE_KEY, _period);
}

}
