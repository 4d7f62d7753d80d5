/*
 * Offers a lost level's player a revive for coins or a video, and handles the choice. Show stores
 * the two callbacks, works out the price and fills in texts for the kind of loss. Both ways of
 * paying meet in Revive, while close needs two presses: the first swaps the offer for the list of
 * losses, the second leads to giving up. All exits pass through HideThen, which also hides the ad.
 */
#include "scenes/revive/a_revive_panel.h"

#include "ads/helper/mrec_helper.h"
#include "ads/helper/rewarded_video_manager.h"
#include "analytics/api/dez_analytics_controller.h"
#include "analytics/api/gameplay_events.h"
#include "engine/ui/button.h"
#include "kit/labels.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "scenes/give_up/what_you_will_lose_box.h"
#include "scenes/play_button/level_badge_view.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{
namespace
{

// The coins text has a {0} for the price, which SetupPanelFor fills in.
struct OfferTexts
{
    Kit::Text title;
    Kit::Text coins;
    Kit::Text video;
};

OfferTexts TimeIsUpTexts()
{
    return {
        Localized("dez_revive_panel_time_is_up", "Time is up!"),
        Localized("dez_revive_panel_keep_playing", "KEEP PLAYING <size=40><sprite=0>{0}</size>"),
        Localized("dez_revive_panel_keep_playing_video", "Keep playing"),
    };
}

OfferTexts OutOfSpaceTexts()
{
    return {
        Localized("dez_revive_panel_out_of_space", "Out of space!"),
        Localized("dez_revive_panel_clear_bar", "Clear bar <sprite=coin> {0}"),
        Localized("dez_revive_panel_clear_bar_video", "Clear bar"),
    };
}

}

void ARevivePanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.reviveVideoButton->OnClick.Add(this, [this] {
        // Locked before the video is requested, so that a second press cannot start another or
        // spend coins meanwhile.
        SetButtonsInteractable(false);
        ReviveUsingRewardedVideo();
    });
    _ui.reviveCoinsButton->OnClick.Add(this, &ARevivePanel::ReviveUsingCoins);
    _ui.closeButton->OnClick.Add(this, &ARevivePanel::ClosePanel);
}

void ARevivePanel::Show(std::shared_ptr<LevelRuntimeData> levelData, ReviveCallback onRevive, Callback onAbandon)
{
    _onRevive = std::move(onRevive);
    _onAbandon = std::move(onAbandon);
    DEZAnalyticsController::SendEvent([] { Analytics::ShowScreen(AppScreen::Revive); });
    _ui.levelBadge->UpdateView();
    // Has to be known before SetupPanelFor, which writes it into the button's text.
    _coinsRequired = CoinsPriceFor(*levelData);
    SetButtonsInteractable(true);
    SwitchAcquisitionMethod(levelData->loseType);
    _ui.whatYouWillLoseBox->CreateView(levelData->GetCollectedCollectables(false));
    // Back to the offer page, which also clears a press of close left over from the last time.
    SwitchData(false);
    SetupPanelFor(levelData->loseType);
    DezAudioManager::Get()->LevelLostPopupOpened();
    ShowPanel(AnimationDuration, true, MrecHelper::ShowOnBottom);
}

void ARevivePanel::SetupPanelFor(LoseType loseType)
{
    // Each loss other than running out of time is presented as out of space.
    const bool isTimeUp = loseType == LoseType::TimeRunsOut;
    const OfferTexts texts = isTimeUp ? TimeIsUpTexts() : OutOfSpaceTexts();
    _reviveStoreOpenOrigin = isTimeUp ? StoreOpenOrigin::ReviveOutOfTime : StoreOpenOrigin::ReviveOutOfMoves;
    Kit::SetText(_ui.titleText, texts.title);
    Kit::SetText(_ui.reviveUsingCoinsText, texts.coins.With(_coinsRequired));
    Kit::SetText(_ui.reviveWatchingVideoText, texts.video);
    _ui.timeIsUpDataObject->SetActive(isTimeUp);
    _ui.outOfSpaceDataObject->SetActive(!isTimeUp);
}

void ARevivePanel::SwitchData(bool showWhatWillLose)
{
    // Serves both as the page now shown and as the answer, passed on at a revive, to whether close
    // was pressed first.
    _userInitiallyPressedCloseOnRevive = showWhatWillLose;
    _ui.reviveRewardDataObject->SetActive(!showWhatWillLose);
    _ui.whatYouWillLoseObject->SetActive(showWhatWillLose);
    if (showWhatWillLose)
        _ui.whatYouWillLoseBox->AnimateCanvasGroupVisibility(true);
    else
        _ui.whatYouWillLoseBox->Hide();
}

void ARevivePanel::SetButtonsInteractable(bool interactable)
{
    for (const auto& button : {_ui.reviveVideoButton, _ui.reviveCoinsButton, _ui.closeButton})
        button->SetInteractable(interactable);
}

// A cancelled video unlocks the buttons for another try. A completed one goes through the virtual
// RewardUser, so a subclass can change what it brings.
void ARevivePanel::ReviveUsingRewardedVideo()
{
    RewardedVideoManager::ShowRewardedVideo({
        .onRewardUser = [this] { RewardUser(); },
        .onAdCancelled = [this] { SetButtonsInteractable(true); },
        .origin = "revive",
    });
}

void ARevivePanel::RewardUser()
{
    Revive(false);
}

void ARevivePanel::ReviveUsingCoins()
{
    // When the purchase fails the panel stays open under the store, so the player can try again
    // with the new coins.
    if (DataManager::Get()->BuyRevive(_coinsRequired))
        Revive(true);
    else
        DataManager::Get()->OpenCompactStore(_reviveStoreOpenOrigin, false, false);
}

void ARevivePanel::Revive(bool usingCoins)
{
    // The revive callback is called from the hiding callback, not before the panel starts to
    // close.
    HideThen([this, usingCoins] { _onRevive(usingCoins, _userInitiallyPressedCloseOnRevive); });
}

void ARevivePanel::ClosePanel()
{
    // On the second press the box receives the closing as a callback, and _onAbandon runs only
    // through it.
    if (_userInitiallyPressedCloseOnRevive)
        _ui.whatYouWillLoseBox->NextPage([this] { HideThen(_onAbandon); });
    else
        SwitchData(true);
}

void ARevivePanel::OnNewGame()
{
    if (IsShown())
        HideThen({});
}

void ARevivePanel::HideThen(Callback callback)
{
    MrecHelper::Hide();
    HidePanel(std::move(callback), AnimationDuration);
}

}
