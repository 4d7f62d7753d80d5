#pragma once

#include "engine/scene/component.h"
#include "metagame/goods/inventory_item_id.h"

namespace Tumbletile
{

class BoosterToggles;
class TutorialBoosterArrow;

namespace Ui
{
class Image;
class RectTransform;
}

/// Introduces a new booster on the booster panel: all goes dark but its toggle, until the player has tapped that.
class BoosterTutorial final : public Component
{
public:
    struct Wiring
    {
        Ref<BoosterToggles> boosterToggles;
        Ref<Ui::Image> tutorialBlackBackground;
        Ref<TutorialBoosterArrow> tutorialBoosterArrow;
        /// Lies above the dark layer.
        Ref<SceneObject> highlightParent;
        Ref<Ui::RectTransform> rectMessagePosition;
        InventoryItemId booster1Id;
        InventoryItemId booster2Id;
    };

    explicit BoosterTutorial(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Starts the tutorial of the first booster that is unlocked and has not had it, if there is one.
    void SetupTutorial();

private:
    const InventoryItemId& IdOf(int boosterNumber) const;
    void Begin(int boosterNumber);
    void ContinueTutorial(int boosterNumber);
    void ShowTutorialBackground();

    Wiring _ui;
    Ref<SceneObject> _togglePlace;
};

}
