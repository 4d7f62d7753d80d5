/*
 * Manages the held amount of one kind of goods, its optional unlimited time and the storage of
 * both. `Setup` builds the countdown for items that can be unlimited; `Load` then restores the
 * record and the countdown and settles any disagreement between them. `Setup` has to come first,
 * because without a countdown `Load` stops after the plain record. The change methods work in
 * memory and notify listeners, and the countdown's own events lead back to `DisableUnlimitedItem`,
 * so running out and switching off take the same path.
 */
#include "metagame/goods/game_inventory_item.h"

#include "app_core/backend/firebase_crashlytics.h"
#include "engine/render/sprite_json.h"
#include "engine/scene/scene_object.h"
#include "foundation/logging/debug.h"
#include "foundation/singletons/instance_slot.h"
#include "metagame/config/game_configuration.h"
#include "metagame/goods/inventory_items_database.h"
#include "metagame/rewards/reward_amount_string.h"
#include "metagame/storage/stored_json.h"
#include "metagame/timers/base_timer_controller.h"
#include "runtime/rounding.h"
#include "runtime/type_name.h"

#include <limits>

namespace Tumbletile
{

namespace
{

constexpr int CountdownUpdateSeconds = 1;

// The stored form of an item. The amount must be present, while a flag that is absent stays false.
struct InventoryItemSaveData
{
    int currentAmount = 0;
    bool userCurrentlyHasUnlimited = false;
    bool active = false;

    void Fields(JsonFields& field)
    {
        field.Required("CurrentAmount", currentAmount);
        field("UserCurrentlyHasUnlimited", userCurrentlyHasUnlimited);
        field("Active", active);
    }
};

/// An amount strategy is named by its class.
struct AmountStringConverter
{
    // `typeid` looks through the pointer, so the name written is that of the concrete strategy,
    // which `Read` looks up again.
    static Json Write(const RewardAmountString* logic) { return Json(TypeName(typeid(*logic))); }
    static const RewardAmountString* Read(const Json& json) { return &RewardAmountString::Named(json.AsString()); }
};

}

// These defaults serve items whose content names no strategy. The pointers refer to shared
// strategy objects that the item does not own.
GameInventoryItem::GameInventoryItem()
    : amountStringLogicForUnlimitedItem(&RewardAmountString::Named("UnlimitedRewardString")),
      amountStringLogicForLimitedItem(&RewardAmountString::Named("CountableAmountString"))
{
}

Ref<GameInventoryItem> GameInventoryItem::WithKey(std::string_view itemKey)
{
    return GameConfiguration::Get().inventoryDatabase->GetItem(itemKey);
}

void GameInventoryItem::Setup()
{
    Debug::Log("Setup timer: " + Name());
    if (!canHaveUnlimitedState)
        return;
    // For the key "lives" the object is called "lives_timer" and the data key is "lives_Timer";
    // the two differ in case.
    _unlimitedTimerCountdown = CreateCountdown(itemKey + "_timer", itemKey + "_Timer");
    _unlimitedTimerCountdown->onLoad.Add(this, &GameInventoryItem::OnLoad);
    _unlimitedTimerCountdown->onTimerComplete.Add(this, &GameInventoryItem::DisableUnlimitedItem);
}

Ref<BaseTimerController> GameInventoryItem::CreateCountdown(const std::string& objectName,
                                                            const std::string& timerDataKey)
{
    return CreatePersistentObject(objectName)->Add<BaseTimerController>(timerDataKey);
}

void GameInventoryItem::StartCountdown(BaseTimerController& countdown, TimeSpan period, TimeSpan padding)
{
    countdown.StartTimer(period, padding, CountdownUpdateSeconds, true, true, false);
}

void GameInventoryItem::ChangeBy(int amountToChangeBy, bool notifyListeners)
{
    // A change by zero is logged but not refused, so listeners may be told of an unchanged amount.
    if (amountToChangeBy == 0)
        Debug::LogError("Probably should not be happening investigate why we trying to change by 0. If we want to get "
                        "the value use the Amount() instead");
    // Stops at the limits of `int` instead of overflowing. Nothing stops it at zero: 2 changed by
    // -3 gives -1, so the caller has to check the balance first.
    _currentAmount = AddSaturated(_currentAmount, amountToChangeBy);
    if (notifyListeners)
        InvokeOnItemAmountChanged();
}

void GameInventoryItem::ChangeUnlimitedItem(TimeSpan timeSpanToAdd, bool notifyListeners)
{
    Debug::Log("CHANGE TIMER OF ITEM: " + itemKey + " by " + timeSpanToAdd.ToString());
    if (!_unlimitedTimerCountdown)
    {
        Debug::LogError("Inventory item " + itemKey + " cannot be unlimited");
        return;
    }

    // While unlimited time runs, the span is added to it, and a negative span shortens it.
    // Otherwise only a positive span has an effect: -5 minutes on an item that is off starts
    // nothing and raises no event.
    if (_userCurrentlyHasUnlimited)
        _unlimitedTimerCountdown->IncreaseCurrentTimer(timeSpanToAdd);
    else if (timeSpanToAdd > TimeSpan::Zero())
    {
        _userCurrentlyHasUnlimited = true;
        StartCountdown(*_unlimitedTimerCountdown, timeSpanToAdd);
    }
    // Lengthening raises this as well, so a listener can receive true several times without a
    // false in between.
    if (notifyListeners && _userCurrentlyHasUnlimited)
        OnItemUnlimitedStateChanged.Invoke(true);
}

void GameInventoryItem::SetCollectableUnlimitedStateTo(bool isUnlimited)
{
    _userCurrentlyHasUnlimited = isUnlimited;
    // Switching on only sets the flag: it starts no countdown, saves nothing and raises no event.
    // `ChangeUnlimitedItem` is the way to grant time.
    if (isUnlimited)
        return;

    if (_unlimitedTimerCountdown)
    {
        // The flag is already off here, so the record written next says so. Saving at once
        // matters, because `Load` treats a flag that is on without countdown data as damage.
        _unlimitedTimerCountdown->StopTimer();
        SaveRecord();
    }
    OnItemUnlimitedStateChanged.Invoke(false);
}

// A positive `timesPassed` means that the period ran out, so the item is switched off just as when
// the countdown completes in play.
void GameInventoryItem::OnLoad(int timesPassed, std::int64_t)
{
    if (timesPassed > 0)
        DisableUnlimitedItem();
}

const RewardAmountString& GameInventoryItem::AmountStringLogic(bool isUnlimited) const
{
    return isUnlimited ? *amountStringLogicForUnlimitedItem : *amountStringLogicForLimitedItem;
}

std::string GameInventoryItem::GetAmountForRewardFormatted(bool isUnlimited, int amount) const
{
    return AmountStringLogic(isUnlimited).RewardString(amount);
}

Tween GameInventoryItem::GetAmountForRewardedFormattedAnimation(bool isUnlimited, Ref<Ui::Label> label, int newAmount,
                                                                int prevAmount, float duration) const
{
    // The strategy takes the previous amount before the new one, the reverse of this method's own
    // parameters; a swap would compile unnoticed.
    return AmountStringLogic(isUnlimited)
        .UpdateRewardStringAnimation(std::move(label), prevAmount, newAmount, duration);
}

void GameInventoryItem::SaveRecord() const
{
    // The values are matched by position, so their order must follow the members of
    // `InventoryItemSaveData`; the two flags could be swapped without an error.
    SaveStored(SaveKey(), InventoryItemSaveData{_currentAmount, _userCurrentlyHasUnlimited, _active});
}

void GameInventoryItem::Save()
{
    SaveRecord();
    if (_unlimitedTimerCountdown)
        _unlimitedTimerCountdown->Save();
}

void GameInventoryItem::Load()
{
    // The callback holds the amount between 0 and `MostHeld()`, so a stored -3 loads as 0. If no
    // record comes back, the item keeps its present values.
    const auto stored =
        LoadStored<InventoryItemSaveData>(SaveKey(), [this](InventoryItemSaveData& record, RangeCheck& range) {
            _amountWasHeld = range("CurrentAmount", record.currentAmount, 0, MostHeld());
        });
    if (stored)
    {
        _currentAmount = stored->currentAmount;
        _userCurrentlyHasUnlimited = stored->userCurrentlyHasUnlimited;
        _active = stored->active;
        // Stored as held, so that it is reported once.
        if (_amountWasHeld)
            SaveRecord();
    }
    if (!_unlimitedTimerCountdown)
        return;

    // Comes after the record, because the countdown's state may overrule the flag that was just
    // loaded.
    const bool didHaveStoredData = _unlimitedTimerCountdown->Load();

    // Time that was paid for outlasts a damaged record.
    if (_unlimitedTimerCountdown->IsRunning())
        _userCurrentlyHasUnlimited = true;
    // Without a countdown nothing would ever end the unlimited state, so the flag alone is not
    // believed.
    if (!didHaveStoredData && _userCurrentlyHasUnlimited)
    {
        // A request that was stored but could not be read has been reported already.
        const bool wasStored = _unlimitedTimerCountdown->HasStoredRequest();
        // Also saves the corrected record. `wasStored` is taken beforehand, because this call
        // stops the countdown it asks about.
        DisableUnlimitedItem();
        if (!wasStored)
            ReportRepair("We did not have stored data for inventory item with timer " +
                         _unlimitedTimerCountdown->Owner()->Name() + " but the state was on.");
    }
}

int GameInventoryItem::MostHeld() const
{
    // In effect no upper limit; a subclass can override this to set a lower one.
    return std::numeric_limits<int>::max();
}

void GameInventoryItem::ReportRepair(const std::string& message)
{
    Debug::LogError(message);
    // The exception is made only to carry the message and is not thrown. The report is sent
    // without waiting for its result.
    FirebaseCrashlytics::Instance().LogExceptionAsync(std::make_exception_ptr(Exception(message))).Forget();
}

void GameInventoryItem::ChangeByDebugValue()
{
    ChangeBy(increaseAmount, true);
}

void GameInventoryItem::AddUnlimitedMinutes(int minutes)
{
    ChangeUnlimitedItem(TimeSpan::FromMinutes(minutes), true);
}

// Leaves any unlimited time running and raises no event.
void GameInventoryItem::SetToInitialAmount()
{
    _currentAmount = startingAmount;
    _active = false;
}

void GameInventoryItem::Fields(JsonFields& field)
{
    field.Required("ItemKey", itemKey);
    field("ConsumableKey", consumableKey);
    field.Required("possibleAssetIds", possibleAssetIds);
    field("StartingAmount", startingAmount);
    field("ItemIcon", itemIcon);
    field("CanHaveUnlimitedState", canHaveUnlimitedState);
    field("AmountStringLogicForUnlimitedItem", amountStringLogicForUnlimitedItem, AmountStringConverter());
    field("AmountStringLogicForLimitedItem", amountStringLogicForLimitedItem, AmountStringConverter());
    field("TutorialForThisItem", tutorialForThisItem);
    field("TutorialForThisItemUnlimited", tutorialForThisItemUnlimited);
    field("showInDebugMenu", showInDebugMenu);
    field("increaseAmount", increaseAmount);
    // Follows the reading of `itemKey` above, so that the asset's name, which `Setup` logs, is the
    // key.
    if (field.IsReading())
        SetName(itemKey);
}

}
