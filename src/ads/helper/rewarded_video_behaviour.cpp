/*
 * Silences the game while a rewarded video is open and brings the music back afterwards. `TryShow`
 * is the centre: it wraps the reward and cancel callbacks in `WithMusicRestored`, mutes when the
 * ad opens and hands the whole set to the wrapper. It uses `Wrapper()` without a check, so a
 * behaviour has to make sure beforehand that there is one.
 */
#include "ads/helper/rewarded_video_behaviour.h"

#include "ads/ads.h"
#include "engine/audio/audio.h"
#include "metagame/config/ad_configs.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/hub/data_manager.h"
#include "runtime/call_if_set.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/messages/black_notification_system.h"
#include "ui_toolkit/messages/generic_modals.h"

namespace Tumbletile
{

namespace
{

constexpr float NotificationSeconds = 1;

void RestoreMusic()
{
    // The volume goes to 1, whatever it was before the ad.
    Audio::SetMasterVolume(1);
    DezAudioManager::Get()->PlayMusicLoop();
}

// An empty callback still gives a function that can be called and restores the music, so `TryShow`
// may call the result without a check.
std::function<void()> WithMusicRestored(std::function<void()> callback)
{
    // The music comes first, so that a callback that throws cannot leave the game silent.
    return [callback = std::move(callback)] {
        RestoreMusic();
        CallIfSet(callback);
    };
}

void NotifyOfFailure(FastAdFailureCause cause)
{
    if (cause == FastAdFailureCause::NoInternet)
        BlackNotificationSystem::Instance()->ShowNotificationWithText("dez_black_notification_video_unavailable",
                                                                      "Video Unavailable. Check Internet Connection",
                                                                      NotificationSeconds);
    else
        BlackNotificationSystem::Instance()->ShowNotificationWithText("dez_black_notification_video_failed",
                                                                      "Video Failed", NotificationSeconds);
}

}

RewardedAd* ARewardedVideoBehaviour::Wrapper()
{
    const auto ads = Ads::Instance();
    return ads ? ads->Rewarded() : nullptr;
}

bool ARewardedVideoBehaviour::IsRewardedIsAvailable()
{
    return Wrapper() && Wrapper()->IsAvailable();
}

bool ARewardedVideoBehaviour::IsEnabledAtThisLevel(const RewardedVideoConfig& config)
{
    // The starting level itself is included: with `startingLevel` at 5, index 4 is refused and
    // index 5 is allowed.
    return config.enabled && DataManager::Get()->GlobalLevelIndex() >= config.startingLevel;
}

void ARewardedVideoBehaviour::ShowNoVideoMessage(std::function<void()> onAdCancelled)
{
    DuriRadiDurozavEventsManager::Get()->ShowGenericMessagePopup(
        GenericModals::NoRewardedVideoAvailable(std::move(onAdCancelled)));
}

// When this returns false, it has run neither the reward nor the cancel callback itself, and the
// caller still has to answer the request.
bool ARewardedVideoBehaviour::TryShow(RewardedVideoRequest& request, RewardedAd::CallbackActions actions)
{
    _origin = request.origin;
    // Runs before the outcome is known, so also for a video that is then refused.
    CallIfSet(request.onPreShowRewarded);

    request.onAdCancelled = WithMusicRestored(request.onAdCancelled);
    actions.onRewardUser = WithMusicRestored(request.onRewardUser);
    actions.onAdCancelled = request.onAdCancelled;
    // The lambda copies the earlier `onAdShown` before the assignment replaces it, so the caller's
    // own step still runs, after the mute.
    actions.onAdShown = [onAdShown = actions.onAdShown](bool isFast) {
        Audio::SetMasterVolume(0);
        CallIfSet(onAdShown, isFast);
    };
    // The caller has switched its buttons off, and waits for a reward or a cancel.
    actions.onFastAdFailed = [onAdCancelled = request.onAdCancelled](FastAdFailureCause cause, const std::string&) {
        onAdCancelled();
        NotifyOfFailure(cause);
    };

    DezAudioManager::Get()->SetMusicTime();
    if (Wrapper()->Show(std::move(actions)))
        return true;
    // The cancel callback would restore the music too, but it may have to wait for the button of a
    // message.
    RestoreMusic();
    return false;
}

}
