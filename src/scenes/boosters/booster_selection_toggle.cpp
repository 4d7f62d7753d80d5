/*
 * Keeps one booster's toggle in step with its inventory item. SetupView reads the amount and the
 * unlimited state into two fields and draws everything from them. A tap arrives in OnToggleChange,
 * which reads the item afresh and then either changes the selection or opens the store. Select
 * writes the choice into the item, where the next SetupView finds it again.
 */
#include "scenes/boosters/booster_selection_toggle.h"

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/timers/base_timer_controller.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "platform/localization/localized_rich_text.h"
#include "runtime/format.h"
#include "scenes/boosters/booster_unlock.h"
#include "scenes/home/countdown_texts.h"
#include "ui_toolkit/audio/button_sounds.h"

namespace Tumbletile
{

void BoosterSelectionToggle::OnCreate()
{
    const int unlockLevel = BoosterUnlockLevel(_ui.itemView->itemKey);
    _ui.unlockLevelText->SetLocalizationKey("dez_booster_unlock_level", "Level {0}", {ToText(unlockLevel)});
    _ui.boosterImage->SetSprite(_ui.itemView->itemIcon);
}

void BoosterSelectionToggle::OnEnable()
{
    // The remaining time is written at once, as the text would otherwise stay old until the next
    // update.
    if (const auto& countdown = _ui.itemView->UnlimitedTimerCountdown())
    {
        countdown->onTimeRemainingUpdate.Add(this, &BoosterSelectionToggle::OnUnlimitedStateTimerChange);
        OnUnlimitedStateTimerChange(countdown->TimeRemaining());
    }
    _ui.boosterToggle->OnValueChanged.Add(this, &BoosterSelectionToggle::OnToggleChange);
}

void BoosterSelectionToggle::OnDisable()
{
    // Takes back what OnEnable added, so that enabling again does not leave two handlers. An empty
    // reference is skipped.
    if (_ui.itemView && _ui.itemView->UnlimitedTimerCountdown())
        _ui.itemView->UnlimitedTimerCountdown()->onTimeRemainingUpdate.RemoveAll(this);
    if (_ui.boosterToggle)
        _ui.boosterToggle->OnValueChanged.RemoveAll(this);
}

void BoosterSelectionToggle::OnPointerDown(const Ui::PointerEvent&)
{
    // The builder silences the toggle's own press feedback, so this is where the sound comes from,
    // and a locked booster stays mute.
    if (_ui.unlocked->ActiveSelf())
        PlayActionButtonSound();
}

void BoosterSelectionToggle::SetupBoosterAmounts()
{
    _currentBoosterAmount = _ui.itemView->Amount();
    _isUnlimited = _ui.itemView->IsOn();
}

void BoosterSelectionToggle::SetupView()
{
    // Must come first: both OnAmountChanged and IsInStock read the fields it sets.
    SetupBoosterAmounts();
    OnAmountChanged(_currentBoosterAmount);
    _ui.infiniteIcon->SetActive(_isUnlimited);
    _ui.checkmarkIcon->SetActive(!_isUnlimited);
    _ui.unlimitedStateTimerCanvasGroup->SetAlpha(_isUnlimited ? 1 : 0);
    // An earlier choice is kept only while there is stock. With an amount of 0 and no unlimited
    // time, a booster chosen before is deselected here.
    Select(IsInStock() && (_ui.itemView->Active() || _isUnlimited));
    SetInteractable(true);
}

void BoosterSelectionToggle::Select(bool selected)
{
    _ui.itemView->SetActive(selected);
    // A notice would lead back into OnToggleChange, which calls Select again.
    _ui.boosterToggle->SetIsOnWithoutNotify(selected);
    _ui.checkmarkCanvas->SetAlpha(selected ? 1 : 0);
    _ui.unlimitedStateTimerBackgroundImage->SetEnabled(selected);
}

void BoosterSelectionToggle::UnlockToggle(bool unlock)
{
    _ui.boosterToggle->SetInteractable(unlock);
    _ui.unlocked->SetActive(unlock);
    _ui.locked->SetActive(!unlock);
}

void BoosterSelectionToggle::SetInteractable(bool interactable)
{
    // Switching on shows the locked or unlocked face by the player's level. Switching off leaves
    // the face as it is.
    if (interactable)
        UnlockToggle(BoosterUnlocked(_ui.itemView->itemKey));
    else
        _ui.boosterToggle->SetInteractable(false);
}

void BoosterSelectionToggle::OnToggleChange(bool value)
{
    // The callback is moved out before it runs. The tutorial clears the callbacks of all toggles
    // from inside it, which would otherwise destroy the function while it is running.
    if (const auto callback = std::exchange(_tutorialCallback, {}))
        callback();
    SetupBoosterAmounts();
    // With an amount of 0, a tap that turns the toggle on is undone here, and the store opens
    // instead.
    Select(value && IsInStock());
    if (!IsInStock())
        DuriRadiDurozavView::Get()->OpenConsumablesStore(_ui.itemView->consumableKey, {});
}

void BoosterSelectionToggle::OnAmountChanged(int value)
{
    // Changes only the text: 3 shows "3", 0 shows "+", and an unlimited booster shows nothing.
    if (_isUnlimited)
        _ui.boosterAmount->SetText("");
    else
        _ui.boosterAmount->SetText(value < 1 ? "+" : ToText(value));
}

void BoosterSelectionToggle::OnUnlimitedStateTimerChange(TimeSpan remaining)
{
    _ui.unlimitedTimeRemainingText->SetText(CountdownTexts::UnlimitedBooster(remaining));
}

}
