/*
 * Plays a sample level as a screen of buttons that report to the data manager. OnStart connects
 * the buttons, and OpenLevel fills the screen and unlocks the input. Winning or losing locks it,
 * leaving only the button for visual completion, which passes the word on to the data manager.
 * CloseLevel hides the canvas and removes the collectables.
 */
#include "metagame/sample/foo_gameplay_manager.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/logging/debug.h"
#include "metagame/collectables/collectable_data.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/goods/unlock_properties.h"
#include "metagame/hub/data_manager.h"
#include "metagame/level/level_runtime_data.h"
#include "metagame/sample/foo_power_up_button.h"
#include "metagame/timers/time_manager.h"

namespace Tumbletile::Foo::Core
{

namespace
{

int GetUnlockLevel(const std::string& itemId)
{
    return GameConfiguration::Get().unlockProperties->GetUnlockLevel(itemId);
}

}

void FooGameplayManager::OnStart()
{
    using namespace ConstantsDEZ;
    // Ties one button to its goods, its unlock level and the data manager's method that uses it.
    // The method is a parameter, so the four buttons share this code.
    const auto setup = [](FooPowerUpButton& button, const char* key,
                          void (DataManager::*use)(const DataManager::Action&)) {
        // The inner lambda copies `use`, since it runs long after setup has returned, and looks up
        // the data manager at each press. The null argument is an empty action.
        button.Setup(GameInventoryItem::WithKey(key), GetUnlockLevel,
                     [use] { std::invoke(use, *DataManager::Get(), nullptr); });
    };
    setup(*_wiring.btnPowerUp1, POWERUP1_KEY, &DataManager::UsePowerUp1);
    setup(*_wiring.btnPowerUp2, POWERUP2_KEY, &DataManager::UsePowerUp2);
    setup(*_wiring.btnPowerUp3, POWERUP3_KEY, &DataManager::UsePowerUp3);
    setup(*_wiring.btnFreeze, FREEZE_KEY, &DataManager::UseFreezePowerUp);

    _wiring.btnLevelWon->OnClick.Add(this, &FooGameplayManager::OnLevelWonClicked);
    _wiring.btnLevelLostMoves->OnClick.Add(this, &FooGameplayManager::OnLevelLostClicked);
    _wiring.btnLevelVisualyCompleted->OnClick.Add(this, &FooGameplayManager::OnLevelVisualyCompletedClicked);
    // The data manager itself is the listener here, so it must exist before OnStart runs.
    _wiring.btnPause->OnClick.Add(DataManager::Get(), &DataManager::PauseGame);
}

void FooGameplayManager::OpenLevel(std::shared_ptr<LevelRuntimeData> levelRuntimeData, bool, bool, bool,
                                   std::function<void()> onAnimationFinishedAndGameCanStart)
{
    // Fills the label from the inventory, so that it is right before any change of coins is
    // reported.
    OnCoinsChanged(DataManager::Get()->GetInventoryAmountOf(ConstantsDEZ::COINS_KEY));
    for (const auto& button : {_wiring.btnPowerUp1, _wiring.btnPowerUp2, _wiring.btnPowerUp3, _wiring.btnFreeze})
        button->OnLevelOpened(levelRuntimeData->globalLevelIndex);
    SetupCollectables(levelRuntimeData->GetStartingCollectables());
    _wiring.gameCanvas->SetEnabled(true);
    EnableInputForOpenLevel();
    // There is no opening animation to wait for, so the callback runs at once. It comes last, when
    // the screen is filled and the input unlocked, and may be empty.
    if (onAnimationFinishedAndGameCanStart)
        onAnimationFinishedAndGameCanStart();
}

void FooGameplayManager::Revive(bool, int, LoseType, std::function<void()> onReviveVisualyCompleted)
{
    // Losing has locked the level's buttons; without this the revived level could not be played.
    EnableInputForOpenLevel();
    if (onReviveVisualyCompleted)
        onReviveVisualyCompleted();
}

void FooGameplayManager::CloseLevel()
{
    _wiring.gameCanvas->SetEnabled(false);
    // An empty list only removes the buttons that are there.
    SetupCollectables({});
}

void FooGameplayManager::UpdateTimer(float timeRemaining, bool isFrozen, float frozenCurrentDuration,
                                     int frozenMaxDuration)
{
    _wiring.txtTimeRemaining->SetText(TimeManager::GetTimeFormatFromSeconds(timeRemaining));
    _wiring.timeFrozenParent->SetActive(isFrozen);
    // The time left is the maximum less the current duration: 10 and 4 give 6. The text is written
    // even while its parent is hidden.
    _wiring.txtFrozenRemaining->SetText(
        Format("frozen for {0}", static_cast<float>(frozenMaxDuration) - frozenCurrentDuration));
}

void FooGameplayManager::OnCoinsChanged(int amount)
{
    _wiring.txtCoins->SetText(ToText(amount));
}

void FooGameplayManager::ThrowUnsupported()
{
    throw NotSupportedException("The sample game has no board");
}

void FooGameplayManager::OnLevelWonClicked()
{
    DataManager::Get()->OnLevelWon();
    DuriRadiDurozavEventsManager::Get()->OnDisableInput();
    // Locks the buttons so that a finished level cannot be won or lost a second time.
    DisableInputUntilLevelVisualyCompleted();
}

void FooGameplayManager::OnLevelLostClicked()
{
    DataManager::Get()->OnLevelLost();
    DisableInputUntilLevelVisualyCompleted();
}

// Does not unlock the level's buttons itself; that happens in OpenLevel or Revive.
void FooGameplayManager::OnLevelVisualyCompletedClicked()
{
    DataManager::Get()->OnLevelVisualyCompleted();
    DuriRadiDurozavEventsManager::Get()->OnEnableInput();
}

void FooGameplayManager::SetPlayable(bool isPlayable)
{
    _wiring.bottomHud->SetInteractable(isPlayable);
    for (const auto& button : {_wiring.btnLevelWon, _wiring.btnLevelLostMoves, _wiring.btnPause})
        button->SetInteractable(isPlayable);
    // The opposite of the other buttons: completion can be pressed only after the level has been
    // won or lost.
    _wiring.btnLevelVisualyCompleted->SetInteractable(!isPlayable);
}

void FooGameplayManager::SetupCollectables(const std::vector<CollectableData>& collectables)
{
    // The exchange empties the member before the loop, so the list never holds objects that are
    // already destroyed.
    for (const auto& object : std::exchange(_collectablesSceneObjects, {}))
        object->Destroy();

    for (const CollectableData& collectable : collectables)
    {
        const auto button = Instantiate(_wiring.collectableTemplate, _wiring.collectablesParent);
        const auto object = button->Owner();
        // The template must contain an image, because the result is used unchecked.
        object->GetInChildren<Ui::Image>()->SetSprite(collectable.Icon());
        // Object and collectable are captured by value, since the loop's variables are gone when
        // the button is pressed.
        button->OnClick.Add(this, [this, object, collectable] { OnCollectableCollected(object, collectable); });
        _collectablesSceneObjects.push_back(object);
    }
}

void FooGameplayManager::OnCollectableCollected(const Ref<SceneObject>& button, const CollectableData& collectable)
{
    if (collectable.losableItem)
        Debug::LogError("AddCollectableToTheTopHud NOT IMPLEMENTED");
    // Taken off the list first, so that the next SetupCollectables does not destroy it again.
    std::erase(_collectablesSceneObjects, button);
    button->Destroy();
}

}
