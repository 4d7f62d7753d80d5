#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/toggle.h"
#include "ui_toolkit/helpers/component_reference_behaviour.h"

namespace Tumbletile
{

/// Shows the target graphic of the toggle on its object while that is off, and the check graphic while it is on.
class UIToggleGraphic : public ComponentReferenceBehaviour<Ui::Toggle>
{
public:
    explicit UIToggleGraphic(Ref<Ui::Graphic> checkGraphic) : _checkGraphic(std::move(checkGraphic)) {}

    virtual void OnToggle(bool isOn)
    {
        ReferenceComponent()->TargetGraphic()->SetEnabled(!isOn);
        _checkGraphic->SetEnabled(isOn);
    }

    void OnStart() override
    {
        OnToggle(ReferenceComponent()->IsOn());
        ReferenceComponent()->OnValueChanged.Add(this, &UIToggleGraphic::OnToggle);
    }

private:
    Ref<Ui::Graphic> _checkGraphic;
};

}
