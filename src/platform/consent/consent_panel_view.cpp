/*
 * Builds the first-launch consent panel with both country dialogs and lets the device's country
 * decide which one is active. An answer in either dialog reaches the panel through the view's
 * event; the panel then hides, drops its subscriptions and raises its own event for whoever waits
 * to go on loading. The loading screen built here is independent of that path.
 */
#include "platform/consent/consent_panel_view.h"

#include "foundation/utilities/simple_open_hyperlinks.h"
#include "kit/kit.h"
#include "platform/consent/consent_utilities.h"
#include "platform/consent/consent_views.h"
#include "platform/localization/localized_rich_text.h"

namespace Tumbletile
{
namespace
{

/// The view fills in its text when it starts.
Ref<LocalizedRichText> AddDisclaimer(Ui::Node body)
{
    // The text component is added last because its reference is what the caller hands to the view,
    // which sets the real text through it.
    return Kit::Caption(body, "").Named("Disclaimer").TakeTaps().With<SimpleOpenHyperlinks>().Add<LocalizedRichText>();
}

}

void ConsentPanelView::OnCreate()
{
    // Both views are subscribed whatever the country, so the handler removal in ContinueLoading
    // can treat them alike.
    for (const auto& view : {_ui.optInCountryConsentView, _ui.optOutCountryConsentView})
        view->OnContinueLoading.Add(this, &ConsentPanelView::ContinueLoading);
    _ui.optInCountryConsentView->Owner()->SetActive(ConsentUtilities::IsOptInUser());
    _ui.optOutCountryConsentView->Owner()->SetActive(!ConsentUtilities::IsOptInUser());
}

void ConsentPanelView::ContinueLoading()
{
    Owner()->SetActive(false);
    // The handlers go before the panel's own event is raised, so a further click in either view
    // cannot report a second answer.
    for (const auto& view : {_ui.optInCountryConsentView, _ui.optOutCountryConsentView})
        view->OnContinueLoading.Remove(this, &ConsentPanelView::ContinueLoading);
    OnContinueLoading.Invoke();
}

Ref<ConsentPanelView> BuildConsentPanelView(Ui::Node parent)
{
    const auto root = parent.Child("ConsentPanel").Hidden();
    const auto title = Localized("consent_welcome", "Welcome!");

    // With no way to close the dialog, the player gets on only through one of the buttons, each of
    // which records an answer.
    const auto optIn = Kit::Dialog(root, "OptInCountryView", title, {.closable = false});
    const auto optInDisclaimer = AddDisclaimer(optIn.body);
    const auto accept = Kit::Button(optIn.body, "AcceptTerms", Tone::Go, Localized("consent_accept", "Accept"));
    const auto refuse = Kit::LinkButton(optIn.body, "NonRelevantAds",
                                        Localized("consent_non_relevant_ads", "Play with less relevant ads"));

    const auto optOut = Kit::Dialog(root, "OptOutCountryView", title, {.closable = false});
    Kit::Icon(optOut.body, "mascot/duck", 380);
    const auto prompt = Kit::Body(optOut.body, "").Add<LocalizedRichText>();
    const auto play = Kit::Button(optOut.body, "AcceptTerms", Tone::Go, Localized("consent_play", "Play"),
                                  {.size = Kit::ButtonSize::Large});
    const auto optOutDisclaimer = AddDisclaimer(optOut.body);

    // Each view component sits on the root of its own dialog. OnCreate switches the owner of a
    // view on or off, and so shows or hides that whole dialog, not just its text or buttons.
    return root.Add<ConsentPanelView>({
        .optInCountryConsentView = optIn.root.Add<OptInCountryView>(accept, refuse, optInDisclaimer),
        .optOutCountryConsentView = optOut.root.Add<OptOutCountryView>(play, prompt, optOutDisclaimer),
    });
}

Ref<SceneObject> BuildMainlibLoadingScreen(Ref<SceneObject> parent)
{
    const auto canvas = Kit::Canvas("MainlibLoadingScreen", Kit::Layer::SystemDialogs, parent, -1);
    Kit::BusyOverlay(canvas);
    return canvas;
}

}
