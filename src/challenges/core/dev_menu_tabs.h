#pragma once

#include "engine/scene/component.h"

#include <vector>

namespace Tumbletile
{

namespace Ui
{
class Button;
class CanvasGroup;
}

/// The one button of a screen that shows and hides the buttons opening its debug menus, so that on a test device they
/// cover none of the screen's own buttons until a tester asks for them. It shows while one of its menus is on.
class DevMenuTabs final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Button> toggle;
        Ref<SceneObject> face;
    };

    explicit DevMenuTabs(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The tab keeps to the shown or hidden state of the others.
    void Add(const Ref<SceneObject>& tab);

    bool TabsShown() const { return _shown; }
    void ShowTabs(bool shown);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Wiring _ui;
    std::vector<Ref<Ui::CanvasGroup>> _tabs;
    bool _shown = false;
};

}
