/*
 * Offers free coins for watching a rewarded video, within an allowance of videos per period that
 * is stored between sessions. An event opens the panel through EnablePanel, which refuses when
 * offline or when the allowance is used up. Claiming starts a period if none is running and shows
 * the video; the reward path then counts the video, pays the coins and plays the rise animation.
 * Rewards are also collected in _cachedRewards, so that closing can animate them on the screen the
 * player came from.
 */
#include "scenes/store/need_more_coins_panel.h"

#include "ads/bans/ad_visibility_ban_manager.h"
#include "ads/helper/rewarded_video_manager.h"
#include "device/network.h"
#include "engine/assets/asset_link.h"
#include "engine/tween/tweens.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/clock/app_time.h"
#include "metagame/config/value_assets.h"
#include "metagame/events/meta_game_events.h"
#include "metagame/hub/data_manager.h"
#include "metagame/rewards/rewards_screen_origin.h"
#include "metagame/storage/stored_json.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "ui_toolkit/audio/dez_audio_manager.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

// One full turn of 360 degrees in 5 seconds, which is 72 degrees a second.
constexpr float RaysTurnSeconds = 5;
constexpr float RewardRise = 100;
constexpr float RewardRiseSeconds = 1;

/// The game's instant, which the period counts on.
DateTime Now()
{
    return DataManager::Get()->GetAppTime().CurrentInstant();
}

}

void NeedMoreCoinsPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.closeButton->OnClick.Add(this, &NeedMoreCoinsPanel::OnClosePanel);
    _ui.claimNowButton->OnClick.Add(this, &NeedMoreCoinsPanel::ShowRewardedVideo);
    _ui.coinsAmountText->SetText(ToText(_ui.needMoreCoinsRewardAmount));
    bool held = false;
    // The stored allowance is checked against the present time as it loads, and held tells whether
    // anything was out of range. With nothing stored, a default allowance is used.
    _allowance = LoadStored<CoinVideoAllowance>(SaveKey, [&held](CoinVideoAllowance& allowance, RangeCheck& range) {
                     allowance.HoldToNow(range, Now());
                     held = !range.Outside().empty();
                 }).value_or(CoinVideoAllowance());
    // Stored as held, so that it is reported once.
    if (held)
        SaveStored(SaveKey, _allowance);
}

void NeedMoreCoinsPanel::EnablePanel(StoreOpenOrigin origin)
{
    // Both tests come before the ban and the tween, so a refused opening changes nothing and needs
    // no clean-up.
    if (Device::InternetReachability() == Device::NetworkReachability::NotReachable || _allowance.IsExhausted(Now()))
        return;

    ResetCoinsRewardView();
    AdVisibilityBanManager::AddBanOnBanners(_adVisibilityBan);
    _origin = origin;
    _cachedRewards.clear();

    // The old tween must stop and the angle return to zero before the new one starts, or a
    // reopened panel would have two tweens turning the same image.
    _raysTween.Kill();
    Ui::Node(_ui.raysImage).Rotate(0);
    _raysTween = Tweens::LocalRotate(_ui.raysImage, -360, RaysTurnSeconds, RotateMode::Beyond360)
                     .SetEase(Ease::Linear)
                     .SetLoops(Endless, LoopType::Incremental);
    SetButtonsInteractable(true);
    ShowPanel();
}

void NeedMoreCoinsPanel::ShowRewardedVideo()
{
    // Both buttons stay off while the video runs, so the player can neither start a second one nor
    // close the panel. A cancelled video turns them on at once, a rewarded one after its
    // animation.
    SetButtonsInteractable(false);
    // The period starts when a video is requested, not when it is rewarded, so a cancelled video
    // starts it too but adds nothing to the count.
    if (!_allowance.IsWithinPeriod(Now()))
    {
        _allowance = CoinVideoAllowance::StartingAt(DataManager::Get()->GetAppTime().CurrentDateTime(), Now());
        SaveStored(SaveKey, _allowance);
    }
    RewardedVideoManager::ShowRewardedVideo({
        .onRewardUser = [self = Ref(this)] { self->OnRewardUser().Forget(); },
        .onAdCancelled = [self = Ref(this)] { self->SetButtonsInteractable(true); },
        .origin = OriginForAnalytics,
    });
}

// Everything that must last is done before the first co_await; what follows is only display and
// the choice to stay open. While videos are left the player can claim again, otherwise the panel
// closes itself.
Task<> NeedMoreCoinsPanel::OnRewardUser()
{
    // The count is stored with the coins, so that closing the game during the animation earns no extra video.
    const BaseReward reward = BaseReward::Counted(ConstantsDEZ::COINS_KEY, _ui.needMoreCoinsRewardAmount);
    ++_allowance.watchedVideos;
    SaveStored(SaveKey, _allowance);
    DataManager::Get()->UpdateUserInventoryFromReward(reward, false);
    // Each video adds an entry, so two videos in one opening give two rewards to animate on
    // closing.
    _cachedRewards.push_back(reward);

    _ui.coinsRewardView->SetActive(true);
    DezAudioManager::Get()->ClaimDailyGift();
    co_await Tweens::LocalMoveY(_ui.coinsRewardViewParent, RewardRise, RewardRiseSeconds).SetEase(Ease::OutQuad);
    ResetCoinsRewardView();

    if (_allowance.IsExhausted(Now()))
        OnClosePanel();
    SetButtonsInteractable(true);
}

void NeedMoreCoinsPanel::OnClosePanel()
{
    AdVisibilityBanManager::RemoveBanOnBanners(_adVisibilityBan);
    _raysTween.Kill();
    // The callback takes its own origin and rewards, because a new opening overwrites both
    // members. It only animates: the coins are already in the inventory, so other origins lose
    // nothing by playing no animation.
    HidePanel([origin = _origin, rewards = std::exchange(_cachedRewards, {})] {
        if (origin == StoreOpenOrigin::Menu && !rewards.empty())
            DuriRadiDurozavView::Get()->AnimateRewards(rewards, RewardsScreenOrigin::Home).Forget();
        else if (origin == StoreOpenOrigin::ResultsScreen)
            DuriRadiDurozavView::Get()->AnimateRewards(rewards, RewardsScreenOrigin::Results).Forget();
    });
}

// Run at opening and after each payment, so that every rise starts hidden and from the parent's
// own origin.
void NeedMoreCoinsPanel::ResetCoinsRewardView() const
{
    _ui.coinsRewardView->SetActive(false);
    _ui.coinsRewardViewParent->SetLocalPosition({});
}

void NeedMoreCoinsPanel::SetButtonsInteractable(bool interactable) const
{
    _ui.closeButton->SetInteractable(interactable);
    _ui.claimNowButton->SetInteractable(interactable);
}

Ref<NeedMoreCoinsPanel> BuildNeedMoreCoinsPanel(Ui::Node parent)
{
    // One value feeds the rising text, the label and the reward, so the amount shown is the amount
    // paid. With 50, the text reads +50 and a coin.
    const int amount = AssetLink<AssetIntValue>("values/need_more_coins_reward")->intValue;
    const auto dialog = Kit::Dialog(parent, "NeedMoreCoins", Localized("more_coins_title", "Need more coins?"),
                                    {.tone = Tone::Gold, .width = 880});
    const Ui::Node stage = Kit::Well(dialog.body).Clipped().Child("Stage").Height(360);
    const Ui::Node rays = Kit::Icon(stage, "effects/rays", 860).Tint(Kit::ShadesOf(Tone::Card).top);
    const auto coins = Kit::Item(stage, "icons/coins_2", " ", 310);
    const Ui::Node riser = stage.Child("Riser").Size(360, 120);
    const Ui::Node paid = Kit::Title(riser, Format("+{0} <sprite=coin>", amount), Tone::Go, 96);
    Kit::Body(dialog.body, Localized("more_coins_text", "Watch a short video and get free coins!"));

    const auto panel = dialog.root.Add<NeedMoreCoinsPanel>({
        .panel = DialogPanel(dialog),
        .closeButton = dialog.close,
        .claimNowButton = Kit::VideoButton(dialog.body, "WatchForCoins", Localized("more_coins_claim", "Claim now")),
        .coinsAmountText = coins.amount,
        .raysImage = rays,
        .coinsRewardView = paid,
        .coinsRewardViewParent = riser,
        .needMoreCoinsRewardAmount = amount,
    });
    Listen(dialog.root, MetaGameEvents::Get().openNeedMoreCoinsPopup, panel, &NeedMoreCoinsPanel::EnablePanel);
    return panel;
}

}
