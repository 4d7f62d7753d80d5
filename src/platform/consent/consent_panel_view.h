#pragma once

#include "engine/ui/button.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// The first-launch panel on which the player accepts the terms. The splash screen activates it while they are not
/// accepted. It shows one of two views, by country, and hides itself at the first answer.
class ConsentPanelView : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> optInCountryConsentView;
        Ref<Ui::Button> optInAcceptButton;
        Ref<Ui::Button> nonRelevantAdsButton;
        Ref<SceneObject> optOutCountryConsentView;
        Ref<Ui::Button> optOutAcceptButton;
    };

    Event<> OnContinueLoading;

    explicit ConsentPanelView(Wiring wiring) : _ui(std::move(wiring)) {}

    void OnCreate() override;

private:
    void Answer(bool allowsTargetedAds);

    Wiring _ui;
};

/// Inactive at first.
Ref<ConsentPanelView> BuildConsentPanelView(Ui::Node parent);

/// A spinner that covers the game while a consent form loads.
Ref<SceneObject> BuildMainlibLoadingScreen(Ref<SceneObject> parent);

}
