#pragma once

#include "engine/assets/asset_link.h"
#include "engine/render/sprite.h"
#include "foundation/events/game_event.h"
#include "metagame/goods/inventory_item_id.h"
#include "metagame/progression/data_persistable.h"
#include "runtime/time_span.h"

namespace Tumbletile
{

class BaseTimerController;
class RewardAmountString;
class Tween;
class TutorialStep;

namespace Ui
{
class Label;
}

/// One kind of goods and how much of it the player holds. Change it through `DataManager` or `InventoryManager`, which
/// also tell the event hub.
class GameInventoryItem : public DataAsset, public IDataPersistable
{
public:
    GameInventoryItem();

    /// The item of the game's database with this key. Throws `KeyNotFoundException`.
    static Ref<GameInventoryItem> WithKey(std::string_view itemKey);

    /// The stem of the item's stored keys, and one of its ids.
    std::string itemKey;
    /// The entry of the consumables store that sells it.
    std::string consumableKey;
    std::vector<InventoryItemId> possibleAssetIds;
    int startingAmount = 0;
    Sprite itemIcon;
    bool canHaveUnlimitedState = false;
    const RewardAmountString* amountStringLogicForUnlimitedItem;
    const RewardAmountString* amountStringLogicForLimitedItem;
    AssetLink<TutorialStep> tutorialForThisItem;
    AssetLink<TutorialStep> tutorialForThisItemUnlimited;
    bool showInDebugMenu = true;
    /// The step of the debug pages' button.
    int increaseAmount = 1;

    IntEvent OnItemAmountChanged;
    BoolEvent OnItemUnlimitedStateChanged;

    int Amount() const { return _currentAmount; }

    /// The player has it without limit just now.
    bool IsOn() const { return _userCurrentlyHasUnlimited; }

    /// A booster that is chosen for the next level.
    bool Active() const { return _active; }
    void SetActive(bool active) { _active = active; }

    /// Empty unless the item can be unlimited.
    const Ref<BaseTimerController>& UnlimitedTimerCountdown() const { return _unlimitedTimerCountdown; }

    /// Builds the item's countdowns.
    virtual void Setup();

    /// Does not save, and does not stop at zero.
    virtual void ChangeBy(int amountToChangeBy, bool notifyListeners);

    /// Starts or lengthens the unlimited time. An item that cannot be unlimited reports that, and stays as it is.
    virtual void ChangeUnlimitedItem(TimeSpan timeSpanToAdd, bool notifyListeners);
    void DisableUnlimitedItem() { SetCollectableUnlimitedStateTo(false); }
    void SetCollectableUnlimitedStateTo(bool isUnlimited);
    void InvokeOnItemAmountChanged() const { OnItemAmountChanged.Invoke(_currentAmount); }

    std::string GetAmountForRewardFormatted(bool isUnlimited, int amount) const;
    Tween GetAmountForRewardedFormattedAnimation(bool isUnlimited, Ref<Ui::Label> label, int newAmount, int prevAmount,
                                                 float duration) const;

    void Save() override;
    void Load() override;

    /// For the debug pages. None of these saves the item.
    void ChangeByDebugValue();
    void SetUnlimitedFor1Minute() { AddUnlimitedMinutes(1); }
    void SetUnlimitedFor30Minutes() { AddUnlimitedMinutes(30); }
    void SetUnlimitedForMinus5Minutes() { AddUnlimitedMinutes(-5); }
    void SetUnlimitedForMinus1Minutes() { AddUnlimitedMinutes(-1); }
    void SetToInitialAmount();
    void SetToAmount(int amount) { _currentAmount = amount; }

    void Fields(JsonFields& field);

protected:
    std::string SaveKey() const { return itemKey + "_InventoryItem"; }

    /// Writes the amount and the two flags, and no countdown.
    void SaveRecord() const;

    /// A stopped countdown on an object that survives scene loads.
    static Ref<BaseTimerController> CreateCountdown(const std::string& objectName, const std::string& timerDataKey);

    /// Starts a period that began `padding` ago and also runs while the game is closed.
    static void StartCountdown(BaseTimerController& countdown, TimeSpan period, TimeSpan padding = {});

    /// Logs a stored state that had to be repaired, and tells the crash reporter.
    static void ReportRepair(const std::string& message);

    /// The most of it that can be held; a stored amount above it is held to it.
    virtual int MostHeld() const;

    /// The last load found the stored amount outside its range, and has reported it.
    bool AmountWasHeld() const { return _amountWasHeld; }

private:
    const RewardAmountString& AmountStringLogic(bool isUnlimited) const;
    void AddUnlimitedMinutes(int minutes);
    void OnLoad(int timesPassed, std::int64_t ticks);

    int _currentAmount = 0;
    bool _amountWasHeld = false;
    bool _userCurrentlyHasUnlimited = false;
    bool _active = false;
    Ref<BaseTimerController> _unlimitedTimerCountdown;
};

}
