#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <vector>

namespace Tumbletile
{

/// The look of one tab of the footer, on the object of its toggle.
class FooterButton final : public Component
{
public:
    struct Wiring
    {
        std::vector<Ref<SceneObject>> dividersToDisable;
        Ref<SceneObject> highlight;
    };

    explicit FooterButton(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Runs the action whenever the tab is chosen.
    void SetButtonActions(std::function<void()> action);

    void OnHighlight() { Show(true); }
    void OnDeselect() { Show(false); }

private:
    void Show(bool highlighted);

    Wiring _ui;
};

}
