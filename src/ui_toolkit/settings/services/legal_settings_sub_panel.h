#pragma once

#include "engine/ui/toggle.h"
#include "ui_toolkit/settings/settings_sub_panel.h"

namespace Tumbletile
{

/// The terms, the privacy policy, and whichever way of changing the ad consent the player's country has.
class LegalSettingsSubPanel final : public SettingsSubPanel
{
public:
    struct Wiring
    {
        ShowableSetup window;
        Ref<Ui::Button> terms;
        Ref<Ui::Button> privacy;
        Ref<SceneObject> targetedAdsVisual;

        /// Only shows the consent; a tap goes to `hiddenButton`, which asks for the change.
        Ref<Ui::Toggle> toggle;
        Ref<Ui::Button> hiddenButton;
        Ref<SceneObject> consentButtonVisual;
        Ref<Ui::Button> consentFormShowButton;
    };

    explicit LegalSettingsSubPanel(Wiring wiring) : SettingsSubPanel(wiring.window), _ui(std::move(wiring)) {}

protected:
    void Setup() override;

private:
    Wiring _ui;
};

Ref<SettingsSubPanel> BuildLegalSubPanel(Ui::Node parent);

}
