/*
 * Drives a reward button on a cart that slides between a hidden and a shown place while a reward
 * is due. Enabling the object decides whether the cart runs; if so, a loop rolls it in and out,
 * and the button takes taps while the cart rests in view. A tap ends that loop, pays, and stores
 * the next due time in the river's record, which the next enabling reads again.
 */
#include "events/river/river_adventure_mine_cart.h"

#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/layout.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "metagame/clock/stored_end.h"
#include "metagame/hub/data_manager.h"
#include "ui_toolkit/pool/pool_manager.h"

namespace Tumbletile
{

namespace
{

const TimeSpan OneHour = TimeSpan::FromHours(1);

}

void RiverAdventureMineCart::OnCreate()
{
    _ui.myButton->OnClick.Add(this, &RiverAdventureMineCart::Collect);
}

// False without a record, so Collect may use the record unchecked once this has returned true.
bool RiverAdventureMineCart::IsReady() const
{
    const auto record = RiverAdventureDataManager::Get();
    return record && StoredEnd::Left(record->GetMineCartTime(), record->GetMineCartInstant()) <= TimeSpan();
}

void RiverAdventureMineCart::OnEnable()
{
    Tweens::Kill(_ui.mineCart);
    if (!IsReady())
    {
        _ui.myButton->SetInteractable(false);
        _ui.mineCart->SetActive(false);
        return;
    }
    _ui.mineCart->SetActive(true);
    // The places are laid out with the panel that has just opened.
    Ui::Layout::Flush();
    // Starting from the hidden place lets the loop begin with a roll-in, wherever an earlier roll
    // was cut off.
    _ui.mineCart->SetLocalPosition(_ui.hidePosition->LocalPosition());
    StartRoutine(ShowAndHide());
}

void RiverAdventureMineCart::OnDisable()
{
    Tweens::Kill(_ui.mineCart);
}

Task<> RiverAdventureMineCart::RollTo(Ref<SceneObject> place)
{
    // The places are the cart's siblings.
    co_await Tweens::LocalMove(_ui.mineCart, place->LocalPosition(), RollSeconds).SetEase(Ease::InOutSine);
}

// One round takes 2 + 12 + 2 + 12 = 28 seconds. The loop has no end of its own; Collect stops it.
Task<> RiverAdventureMineCart::ShowAndHide()
{
    _ui.myButton->SetInteractable(false);
    while (true)
    {
        co_await RollTo(_ui.shownPosition);
        _ui.myButton->SetInteractable(true);
        co_await Delay(StaySeconds);
        co_await RollTo(_ui.hidePosition);
        _ui.myButton->SetInteractable(false);
        co_await Delay(StaySeconds);
    }
}

void RiverAdventureMineCart::Collect()
{
    if (!IsReady())
        return;
    // The loop must stop first, or it would turn the button back on and fight the final roll-out.
    StopAllRoutines();
    Tweens::Kill(_ui.mineCart);
    _ui.myButton->SetInteractable(false);
    // Paid and stored in one frame, before the coin pops out.
    DataManager::Get()->UpdateUserInventoryFromRewards(_ui.newListRewards, false);
    if (const auto controller = RiverAdventureController::Get())
        controller->CacheReceivedRewards(_ui.newListRewards);
    const auto record = RiverAdventureDataManager::Get();
    const std::int64_t next = StoredEnd::InstantAfter(OneHour);
    record->SetMineCartTime(StoredEnd::LocalOf(next));
    record->SetMineCartInstant(next);
    StartRoutine(PopCoin());
    StartRoutine(RollTo(_ui.hidePosition));
}

Task<> RiverAdventureMineCart::PopCoin()
{
    const auto coin = PoolManager::InstantiatePooledObject(_ui.coinTemplate, _ui.mineCart);
    const auto object = coin->Owner();
    object->SetLocalPosition({0, 40, 0});
    object->SetLocalScale(0.0f);
    coin->SetAlpha(1);
    Tweens::Scale(object, 0.8f, 1);
    // The fade fills the end of the 1-second rise, 0.8 + 0.2 = 1, so the coin goes back to the
    // pool at alpha 0. That is why alpha is set to 1 above.
    Tweens::Fade(coin, 0, 0.2f).SetDelay(0.8f);
    co_await Tweens::LocalMoveY(object, 140, 1);
    PoolManager::Return(coin);
}

}
