#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class AConsentViewBehaviour;

/// The first-launch panel on which the player accepts the terms. The splash screen activates it while they are not
/// accepted. It shows one of two views, by country, and hides itself at the first answer.
class ConsentPanelView : public Component
{
public:
    struct Wiring
    {
        Ref<AConsentViewBehaviour> optInCountryConsentView;
        Ref<AConsentViewBehaviour> optOutCountryConsentView;
    };

    /// Raised once, after the player answered.
    Event<> OnContinueLoading;

    explicit ConsentPanelView(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;

private:
    void ContinueLoading();

    Wiring _ui;
};

/// Inactive at first.
Ref<ConsentPanelView> BuildConsentPanelView(Ui::Node parent);

/// A spinner that covers the game while a consent form loads.
Ref<SceneObject> BuildMainlibLoadingScreen(Ref<SceneObject> parent);

}
