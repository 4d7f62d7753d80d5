#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "runtime/date_time.h"

#include <functional>

namespace Tumbletile
{

class GameInventoryItem;
class LocalizedRichText;

namespace Ui
{
class CanvasGroup;
class Image;
class Label;
class Toggle;
}

/// Lets the player take one booster into the next level. The choice is kept in the booster's item.
class BoosterSelectionToggle final : public Component, public Ui::IPressHandler
{
public:
    struct Wiring
    {
        Ref<GameInventoryItem> itemView;
        Ref<Ui::Label> boosterAmount;
        Ref<Ui::Image> boosterImage;
        Ref<Ui::Toggle> boosterToggle;
        Ref<SceneObject> unlocked;
        Ref<SceneObject> locked;
        Ref<Ui::CanvasGroup> checkmarkCanvas;
        Ref<LocalizedRichText> unlockLevelText;
        Ref<SceneObject> infiniteIcon;
        Ref<SceneObject> checkmarkIcon;
        Ref<SceneObject> tutorialTarget;
        Ref<Ui::CanvasGroup> unlimitedStateTimerCanvasGroup;
        Ref<Ui::Image> unlimitedStateTimerBackgroundImage;
        Ref<Ui::Label> unlimitedTimeRemainingText;
    };

    explicit BoosterSelectionToggle(Wiring wiring) : _ui(std::move(wiring)) {}

    /// An unlimited booster is selected, and one that is out of stock is not.
    void SetupView();
    void UnlockToggle(bool unlock);

    /// A booster that is still locked stays switched off.
    void SetInteractable(bool interactable);

    /// Runs once, at the next change of the toggle.
    void SetTutorialCallback(std::function<void()> callback) { _tutorialCallback = std::move(callback); }
    const Ref<SceneObject>& GetTutorialTarget() const { return _ui.tutorialTarget; }

    void OnToggleChange(bool value);
    void OnAmountChanged(int value);
    void OnUnlimitedStateChanged(bool) { SetupView(); }
    void OnUnlimitedStateTimerChange(TimeSpan remaining);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const Ui::PointerEvent&) override;

private:
    void SetupBoosterAmounts();
    bool IsInStock() const { return _currentBoosterAmount > 0 || _isUnlimited; }
    void Select(bool selected);

    Wiring _ui;
    int _currentBoosterAmount = 0;
    bool _isUnlimited = false;
    std::function<void()> _tutorialCallback;
};

}
