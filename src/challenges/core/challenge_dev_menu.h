#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class CanvasGroup;
}

/// Base of a challenge's debug panel, which slides in from the right on test devices.
class ChallengeDevMenu : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::Button> openDevMenuButton;
        Ref<Ui::Button> closeDevMenuButton;

        /// The body that slides.
        Ref<SceneObject> devMenu;
    };

    explicit ChallengeDevMenu(Wiring wiring) : _menu(std::move(wiring)) {}

    void Initialise(bool activate);
    void OnCreate() override;

protected:
    virtual void OpenDevMenu();
    void CloseDevMenu();

private:
    Wiring _menu;
};

}
