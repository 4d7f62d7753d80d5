/*
 * Shows one power-up's key and amount, or its lock, and passes presses on to a callback. Setup
 * binds the item and has to come first, because the other methods here read `_powerUp`. After
 * that, OnLevelOpened chooses between text and lock, and amount changes arrive through the
 * listener.
 */
#include "metagame/sample/foo_power_up_button.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "metagame/goods/game_inventory_item.h"

namespace Tumbletile::Foo::Core
{

void FooPowerUpButton::Setup(Ref<GameInventoryItem> item, UnlockLevelOf isUnlockedFunc, std::function<void()> onConsume)
{
    _powerUp = std::move(item);
    _isUnlockedFunc = std::move(isUnlockedFunc);
    _onConsume = std::move(onConsume);
    // Cleared first, so that a second Setup does not make one press run the callback twice.
    _wiring.button->OnClick.Clear();
    _wiring.button->OnClick.Add(this, &FooPowerUpButton::OnButtonClicked);
    SetRemainingAmount(_powerUp->Amount());
    _powerUp->OnItemAmountChanged.RegisterListener(*this);
}

void FooPowerUpButton::OnLevelOpened(int levelIndex)
{
    // The function gives the first level with the item unlocked: for 5, level 4 shows the lock and
    // level 5 the text.
    const bool unlocked = levelIndex >= _isUnlockedFunc(PowerUpTag());
    _wiring.txt->Owner()->SetActive(unlocked);
    _wiring.imgLocked->SetActive(!unlocked);
    SetRemainingAmount(_powerUp->Amount());
}

void FooPowerUpButton::SetRemainingAmount(int amount)
{
    _wiring.txt->SetText(Format("{0}\n{1}", PowerUpTag(), amount));
}

const std::string& FooPowerUpButton::PowerUpTag() const
{
    return _powerUp->itemKey;
}

}
