/*
 * Runs the steps between a won level and its results: an optional celebration, an interstitial if
 * one is due, then AfterShowPanel. Each show takes a number from _show, and the delayed steps
 * compare it before they touch the panel.
 */
#include "scenes/results/a_results_panel.h"

#include "ads/helper/interstitial_mediator.h"
#include "engine/audio/audio.h"
#include "engine/ui/canvas_group.h"
#include "foundation/logging/debug.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "scenes/results/a_goal_reached_behaviour.h"
#include "scenes/results/goal_reached_sfx.h"
#include "store/no_ads/no_ads_data_manager.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

void AResultsPanel::LogUnsupported()
{
    Debug::LogError("Unsupported");
}

void AResultsPanel::BeginShow(bool announceOpening)
{
    // If this show is number 1 and StopShow raises the counter to 2, the pending steps still hold
    // 1 and give up.
    const int show = ++_show;
    if (GameConfiguration::Get().goalReachedBehaviour->ShouldShowGoalReached(*_currentLevelRuntimeData))
        return ShowCongratulations(show).Forget();
    ShowInterstitial([this, show, announceOpening] {
        if (show != _show)
            return;
        AnnounceResults(announceOpening);
        // Checked again, because the show can be stopped while the panel is opening.
        ShowPanel(DefaultDuration, true, [this, show] {
            if (show == _show)
                AfterShowPanel().Forget();
        });
    });
}

void AResultsPanel::StopShow()
{
    ++_show;
}

Task<> AResultsPanel::ShowCongratulations(int show)
{
    // Hides the results while the panel is already open for the celebration.
    _parts.mainResultScreenCanvas->SetAlpha(0);
    ShowPanel();
    co_await _parts.goalReachedObject->PlayAnimation();
    if (show != _show)
        co_return;
    AnnounceResults(true);
    ShowInterstitial([this, show] {
        if (show == _show)
            AfterShowPanel().Forget();
    });
}

void AResultsPanel::AnnounceResults(bool announceOpening)
{
    DezAudioManager::Get()->LevelCompletePopupOpened();
    if (announceOpening)
        DuriRadiDurozavEventsManager::Get()->OnResultsOpenBeforeAnimations();
}

void AResultsPanel::ShowInterstitial(Callback callback)
{
    DezAudioManager::Get()->SetMusicTime();
    // The audio is restored here and not in the callback, so the music returns even when the show
    // was stopped during the ad.
    const auto goOn = [callback = std::move(callback)] {
        callback();
        Audio::SetMasterVolume(1);
        DezAudioManager::Get()->PlayMusicLoop();
    };
    const auto onShown = [] { NoAdsDataManager::Get()->SetInterstitialShown(true); };
    if (InterstitialMediator::WillShowInterstitial())
        InterstitialMediator::ShowInterstitial(goOn, InterstitialShowEvent::EndGameBeforeResults, onShown);
    else
        goOn();
}

}
