/*
 * Ties a button, its label and its lock picture to an inventory item, and listens to that item's
 * amount as an integer event.
 */
#pragma once

#include "engine/ui/node.h"
#include "foundation/events/game_event.h"

namespace Tumbletile
{

class GameInventoryItem;

namespace Foo::Core
{

/// The sample's power-up button: an item's key and amount, or a lock. A locked one can still be pressed.
class FooPowerUpButton : public Component, public IGameEventListener<int>
{
public:
    // The widgets are fixed at construction; the item and the callbacks follow in Setup.
    struct Wiring
    {
        Ref<Ui::Button> button;
        Ref<Ui::Label> txt;
        Ref<SceneObject> imgLocked;
    };

    using UnlockLevelOf = std::function<int(const std::string& itemKey)>;

    explicit FooPowerUpButton(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Setup(Ref<GameInventoryItem> item, UnlockLevelOf isUnlockedFunc, std::function<void()> onConsume);
    void OnLevelOpened(int levelIndex);
    void SetRemainingAmount(int amount);
    const std::string& PowerUpTag() const;

    std::string Name() const override { return {}; }
    // The event's value is shown as the new total, not added to the old one.
    void RaiseEvent(const int& amount) override { SetRemainingAmount(amount); }

private:
    // Does not look at the lock, which changes only what is shown. An empty std::function throws
    // when called, so Setup needs a real callback.
    void OnButtonClicked() const { _onConsume(); }

    Wiring _wiring;
    Ref<GameInventoryItem> _powerUp;
    UnlockLevelOf _isUnlockedFunc;
    std::function<void()> _onConsume;
};

}

}
