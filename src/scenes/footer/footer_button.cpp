/*
 * Switches a tab between its highlighted look, without the listed dividers, and its plain look,
 * and ties an action to its toggle.
 */
#include "scenes/footer/footer_button.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/toggle.h"

namespace Tumbletile
{

void FooterButton::SetButtonActions(std::function<void()> action)
{
    // The toggle also reports being switched off, which must not run the action.
    Owner()->Get<Ui::Toggle>()->OnValueChanged.Add(this, [action = std::move(action)](bool isOn) {
        if (isOn)
            action();
    });
}

void FooterButton::Show(bool highlighted)
{
    _ui.highlight->SetActive(highlighted);
    for (const auto& divider : _ui.dividersToDisable)
        divider->SetActive(!highlighted);
}

}
