/*
 * Runs one power-up button from its state to the payment behind a press. Setting the state redraws
 * it and, unless it is locked or taught, picks the payment afresh; a press then follows the
 * payment picked last. While an offered video is not loaded, a routine waits for one and picks
 * again, and the end of a cooldown leads to a new pick too. `Initialize` has to come before the
 * first pick, which asks the handlers.
 */
#include "level_hud/bottom/bottom_hud_button.h"

#include "ads/helper/rewarded_video_manager.h"
#include "engine/scene/time.h"
#include "engine/scene/waits.h"
#include "engine/ui/canvas.h"
#include "level_hud/hud_canvas.h"
#include "level_hud/video_search.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "platform/localization/localized_rich_text.h"

namespace Tumbletile
{

// With nothing owned and a price of 100, 60 coins give a video if one may be offered, while
// exactly 100 coins give coins, as the comparison is strict.
AcquisitionMethod ChooseAcquisitionMethod(int owned, int coins, int price, bool mayOfferVideo)
{
    if (owned >= 1)
        return AcquisitionMethod::Inventory;
    return coins < price && mayOfferVideo ? AcquisitionMethod::RewardedVideo : AcquisitionMethod::Coins;
}

void BottomHudButton::Initialize(Handlers handlers, int unlockLevel, Color inventoryRemainingOutlineColor)
{
    _handlers = std::move(handlers);
    _unlockLevel = unlockLevel;
    _parts.cooldownParent->SetActive(false);
    _parts.coinsAmountText->SetText(std::to_string(_parts.coinsPurchaseValue));
    _parts.inventoryRemainingOutline->SetColor(inventoryRemainingOutlineColor);
    _parts.button->OnClick.Add(this, &BottomHudButton::OnPressed);
}

void BottomHudButton::SetButtonState(BottomHudButtonState state)
{
    constexpr int HighlightOrder = 5;
    const bool isLocked = state == BottomHudButtonState::Locked;
    const bool isTaught = state == BottomHudButtonState::Tutorial;

    _state = state;
    SetInteractable(!isLocked);
    _parts.canvasGroup->SetGrey(isLocked);
    _parts.lockedObjects->SetActive(isLocked);
    _parts.freeObjects->SetActive(isTaught);
    _parts.unlockedObjects->SetActive(!isLocked && !isTaught);
    LiftCanvas(*_parts.canvas, isTaught ? std::optional(HighlightOrder) : std::nullopt);
    // A locked or taught button picks no payment, so `_method` may be out of date until it becomes
    // available.
    if (isLocked)
        _parts.unlockLevelText->SetLocalizationKey(UnlockLevelKey, UnlockLevelFallback, {std::to_string(_unlockLevel)});
    else if (!isTaught)
        SwitchAcquisitionMethod();
}

void BottomHudButton::SetInteractable(bool interactable)
{
    _parts.canvasGroup->SetInteractable(interactable);
}

void BottomHudButton::SwitchAcquisitionMethod()
{
    // A pick now would bring the payment back and, through `StopRewardedSpinner`, make the button
    // pressable in the middle of the cooldown.
    if (_onCooldown)
        return;
    // Clears what an earlier pick may have left: a wait, a spinner and the search listeners. This
    // is also what makes the button pressable again after a cooldown.
    _rewardedWait.Stop();
    StopRewardedSpinner();

    const int owned = _handlers.getInventoryAmount();
    const bool mayOfferVideo = _handlers.haveNotReachedRewardedVideoLimit() && HasRewardedUnit();
    _method = ChooseAcquisitionMethod(owned, _handlers.getCoinsAmount(), _parts.coinsPurchaseValue, mayOfferVideo);
    _parts.inventoryAmountText->SetText(std::to_string(owned));
    ShowPayment(_method);
    if (_method != AcquisitionMethod::RewardedVideo)
        return;
    // The offer stands even without a loaded video; the picture then says so and a wait begins.
    if (IsRewardedVideoLoaded())
        _parts.rewardedAvailableImage->SetSprite(_parts.rewardedAvailableSprite);
    else
        StartWaitingForRewarded();
}

void BottomHudButton::ShowPayment(std::optional<AcquisitionMethod> method)
{
    // An empty optional equals none of the methods, so it hides all three.
    _parts.inventoryAmountParent->SetActive(method == AcquisitionMethod::Inventory);
    _parts.coinsParent->SetActive(method == AcquisitionMethod::Coins);
    _parts.rewardedVideoParent->SetActive(method == AcquisitionMethod::RewardedVideo);
}

void BottomHudButton::OnPressed()
{
    // A taught button draws on the stock whatever `_method` says.
    if (_state == BottomHudButtonState::Tutorial || _method == AcquisitionMethod::Inventory)
        _handlers.onUsePowerUpFromInventory();
    else if (_method == AcquisitionMethod::RewardedVideo)
        OnRewardedPressed();
    else
    {
        _handlers.onUsePowerUpWithCoins();
        // The handler may have changed the stock or the coins, so the payment is picked again.
        SwitchAcquisitionMethod();
    }
}

void BottomHudButton::OnRewardedPressed()
{
    const bool isLoaded = IsRewardedVideoLoaded();
    if (!isLoaded)
    {
        // Pressing again would otherwise add the listeners twice. They are in place before the
        // handler runs, so that a search it starts at once is heard.
        StopListeningToSearch();
        const auto hub = DuriRadiDurozavEventsManager::Get();
        hub->OnStartedLookingForRewardedVideoEvent.Add(this, &BottomHudButton::StartRewardedSpinner);
        hub->OnRewardedVideoFoundFromPopupEvent.Add(this, &BottomHudButton::StopRewardedSpinner);
        hub->OnRewardedVideoNotFoundFromPopupEvent.Add(this, &BottomHudButton::StopRewardedSpinner);
    }
    _handlers.onUsePowerUpFromRewarded(isLoaded);
}

void BottomHudButton::StartRewardedSpinner()
{
    StartWaitingForRewarded();
    _parts.spinnerImage->Owner()->SetActive(true);
    _spinnerTween.Kill();
    _spinnerTween = StartSpinner(_parts.spinnerImage->Owner());
    _parts.button->SetInteractable(false);
}

void BottomHudButton::StopRewardedSpinner()
{
    _spinnerTween.Kill();
    _parts.spinnerImage->Owner()->SetActive(false);
    _parts.button->SetInteractable(true);
    StopListeningToSearch();
}

void BottomHudButton::StopListeningToSearch()
{
    const auto hub = DuriRadiDurozavEventsManager::Get();
    hub->OnStartedLookingForRewardedVideoEvent.RemoveAll(this);
    hub->OnRewardedVideoFoundFromPopupEvent.RemoveAll(this);
    hub->OnRewardedVideoNotFoundFromPopupEvent.RemoveAll(this);
}

void BottomHudButton::StartWaitingForRewarded()
{
    _parts.rewardedAvailableImage->SetSprite(_parts.rewardedNotAvailableSprite);
    // Keeps it to one wait at a time, as a search can start while the wait from the last pick is
    // still running.
    _rewardedWait.Stop();
    _rewardedWait = StartRoutine(WaitForRewarded());
}

Task<> BottomHudButton::WaitForRewarded()
{
    // The manager may know of a video that the unit does not, and answering at once would then never end.
    co_await NextFrame();
    co_await WaitUntil(RewardedVideoManager::IsRewardedAvailable);
    // The handle is emptied first because `SwitchAcquisitionMethod` stops `_rewardedWait`, which
    // would be this very routine.
    _rewardedWait = {};
    SwitchAcquisitionMethod();
}

void BottomHudButton::StartCooldown()
{
    _onCooldown = true;
    _cooldownRemaining = _parts.cooldown;
    // `SetButtonState` works on the canvas group, so a refresh during the cooldown leaves this
    // block in place.
    _parts.button->SetInteractable(false);
    _parts.cooldownImage->SetFillAmount(1);
    _parts.cooldownParent->SetActive(true);
    ShowPayment(std::nullopt);
}

void BottomHudButton::OnFixedUpdate()
{
    if (!_onCooldown)
        return;
    // With a cooldown of 1 and steps of 0.25, the fill goes 0.75, 0.5, 0.25, 0 and the fifth step
    // ends it. A cooldown of 0 ends at the first step, before the division is reached.
    if (_cooldownRemaining > 0)
    {
        _cooldownRemaining -= Time::FixedDelta;
        _parts.cooldownImage->SetFillAmount(_cooldownRemaining / _parts.cooldown);
        return;
    }
    _onCooldown = false;
    _parts.cooldownParent->SetActive(false);
    SwitchAcquisitionMethod();
}

}
