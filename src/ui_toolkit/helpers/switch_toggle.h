/*
 * Subscribes to the button's click on start, and on each click plays the action sound and inverts
 * the toggle.
 */
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "ui_toolkit/audio/button_sounds.h"
#include "ui_toolkit/helpers/component_reference_behaviour.h"

namespace Tumbletile
{

/// Makes the button on its object flip a toggle.
class SwitchToggle final : public ComponentReferenceBehaviour<Ui::Button>
{
public:
    explicit SwitchToggle(Ref<Ui::Toggle> toggle) : _toggle(std::move(toggle)) {}

    void OnStart() override { ReferenceComponent()->OnClick.Add(this, &SwitchToggle::Flip); }

private:
    void Flip() const
    {
        PlayActionButtonSound();
        // The state is read from the toggle at each click, so a change made elsewhere is taken
        // into account.
        _toggle->SetIsOn(!_toggle->IsOn());
    }

    Ref<Ui::Toggle> _toggle;
};

}
