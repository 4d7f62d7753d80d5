/*
 * Builds the remove-ads offer: two dialogs of the same make, one for the popup and one for the
 * panel behind the button, and the controller that runs them. The side buttons are not built here
 * but handed over as templates in the settings. Prices and coin amounts start blank and are filled
 * in by NoAdsMachine and NoAdsHomeButtonImmediate once the products are known.
 */
#include "store/no_ads/no_ads_template.h"

#include "challenges/core/challenge_templates.h"
#include "kit/kit.h"
#include "store/no_ads/no_ads_controller.h"
#include "store/no_ads/no_ads_data_manager.h"
#include "store/no_ads/no_ads_home_button_immediate.h"
#include "store/no_ads/no_ads_machine.h"
#include "store/no_ads/no_ads_panels.h"
#include "store/no_ads/no_ads_properties.h"
#include "store/purchase/offer_purchase.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

// What BuildNoAdsOffer needs from a finished dialog: the node that gets the panel component, the
// parts for that panel, and the machine for the controller.
struct OfferDialog
{
    Ui::Node root;
    ChallengePanel::Parts parts;
    Ref<NoAdsMachine> machine;
};

OfferDialog BuildOfferDialog(Ui::Node parent, std::string name)
{
    const auto dialog = Kit::Dialog(parent, std::move(name), Localized("no_ads_title", "Remove ads"),
                                    {.tone = Tone::Event, .popIn = false});
    const Ui::Node well = Kit::WellRow(dialog.body);
    Kit::Glow(well, 620);
    Kit::Icon(well, "icons/no_ads", 260);
    Kit::Title(well, "+", Tone::Event, 120);
    // The blank amount is replaced by the sum of the bundle's coins in SetupViewNoAdsWithCoins.
    const auto coins = Kit::Item(well, "icons/coins_4", " ", 270);

    const Ui::Node texts = dialog.body.Column({.spacing = 16});
    // Both promises are built, and the machine leaves one of them active, depending on whether the
    // bundle removes only full-screen ads.
    const Ui::Node noAds = Kit::Body(texts, Localized("no_ads_all", "No more banners or ad breaks, for good"));
    const Ui::Node noFullScreenAds =
        Kit::Body(texts, Localized("no_ads_full_screen", "No more full-screen ads, for good"));
    Kit::Caption(texts, Localized("no_ads_videos", "Reward videos stay available"));

    // Of a fixed height, so that the dialog keeps its size when the tick takes the buttons' place.
    const Ui::Node actions = dialog.body.Column({.spacing = 20}).Height(290);
    const auto buy = Kit::Button(actions, "BuyNoAdsBundle", Tone::Go, " ", {.size = Kit::ButtonSize::Large});
    const auto keep = Kit::LinkButton(actions, "KeepAds", Localized("no_ads_continue", "Continue with ads"));
    // The machine sits on the dialog's root and switches these parts itself. Until its first setup
    // the buttons and the tick are all active, since ShowBought is what chooses between them.
    const auto machine = dialog.root.Add<NoAdsMachine>({
        .buyButton = buy,
        .buyText = buy.label,
        .coinsText = coins.amount,
        .continueWithAds = keep,
        .checkmark = Kit::Icon(actions, "icons/tick", 220),
        .noAds = noAds,
        .noFullScreenAds = noFullScreenAds,
    });
    // The link to go on with ads has two users: the panel takes it as its continue button, and the
    // machine hides it after a purchase.
    return {dialog.root, {.panel = DialogPanel(dialog), .closeButton = dialog.close, .continueButton = keep}, machine};
}

Ui::Node BuildCaption(const SideButtonParts& side, const Kit::Text& text)
{
    const auto pill = Kit::Pill(side.foot, text, {.size = {180, 52}});
    pill.At(Ui::Anchor::Center);
    return pill.label;
}

Ref<ChallengeShowButton> BuildOfferButton(Ui::Node parent)
{
    const auto side = SideButton(parent, "NoAdsOfferButton", Tone::Event, "icons/coins_2");
    Kit::Icon(side.button.face, "icons/no_ads", 84).CenterAt(Ui::Anchor::TopLeft, {30, -28});
    BuildCaption(side, Localized("no_ads_button", "Offer"));
    // Starts hidden, as the controller shows its buttons only when the record says they are on.
    return side.root.Hidden().Add<ChallengeShowButton>(
        ChallengeShowButton::Parts{.buttonIcon = side.button.icon, .openButton = side.button});
}

Ref<NoAdsHomeButtonImmediate> BuildImmediateButton(Ui::Node parent)
{
    const auto side = SideButton(parent, "NoAdsButton", Tone::Calm, "icons/no_ads");
    // The label stays with the button, whose SetUp writes the price into it, or an empty text for
    // an unlisted product.
    const Ref<Ui::Label> price = BuildCaption(side, " ");
    const ChallengeShowButton::Parts parts = {.buttonIcon = side.button.icon, .openButton = side.button};
    return side.root.Hidden().Add<NoAdsHomeButtonImmediate>(parts, price);
}

}

Ref<BaseChallengeController> BuildNoAdsOffer(Ui::Node parent)
{
    // A reference to the configured settings themselves, so the templates set here are the ones
    // that Initialise finds later. They have to be in place before it runs.
    NoAdsProperties& properties = *NoAdsController::GetCastProperties();
    properties.homeButtonTemplate = BuildOfferButton;
    properties.resultsButtonTemplate = BuildOfferButton;
    properties.immediatelyHomeBuyButtonTemplate = BuildImmediateButton;
    properties.immediatelyBuyResultsButtonResultsTemplate = BuildImmediateButton;

    const Ui::Node root = parent.Child("NoAdsOffer");
    const OfferDialog activator = BuildOfferDialog(root, "NoAdsPopup");
    const OfferDialog main = BuildOfferDialog(root, "NoAdsPanel");
    return root.Add<NoAdsController>({
        .challenge =
            {
                .challengeDataManager = root.Add<NoAdsDataManager>(),
                .challengeActivatorPanel = activator.root.Add<NoAdsViewActivator>(activator.parts),
                .challengeMainPanel = main.root.Add<NoAdsViewMain>(main.parts),
            },
        .machines = {activator.machine, main.machine},
        .purchase = root.Add<OfferPurchase>({
            .storeType = NoAdsController::StoreType,
            .freeText = Localized("dez_sale_puzzle_free", "Free"),
        }),
    });
}

}
