#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <vector>

namespace Tumbletile
{

class BoosterSelectionToggle;

namespace Ui
{
class Node;
}

/// The row of boosters on the booster panel and on the level-failed panel.
class BoosterToggles final : public Component
{
public:
    explicit BoosterToggles(std::vector<Ref<BoosterSelectionToggle>> toggles) : _boosterToggles(std::move(toggles)) {}

    void Setup();
    void SetInteractable(bool interactable);
    void SetTutorialCallback(const std::function<void()>& callback);

    /// Boosters are counted from 1, and an unknown number means the first.
    Ref<SceneObject> GetToggleObject(int boosterNumber) const;
    Ref<SceneObject> GetTutorialTarget(int boosterNumber) const;

private:
    BoosterSelectionToggle& ToggleOf(int boosterNumber) const;

    std::vector<Ref<BoosterSelectionToggle>> _boosterToggles;
};

/// For a column. Its toggles are "Booster1Toggle" and "Booster2Toggle".
Ref<BoosterToggles> BuildBoosterToggles(Ui::Node parent);

}
