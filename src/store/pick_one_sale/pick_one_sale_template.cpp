/*
 * Builds the pick-one sale's scene objects and wires them to its controller. `BuildPickOneSale`
 * first registers the button templates in the settings, then builds the main panel, whose parts
 * the controller needs, and last adds the controller with its record, its other panels and the
 * shared purchase. Prices and goods are not known here: the cards and buttons start without them,
 * and the controller fills them in from the configuration.
 */
#include "store/pick_one_sale/pick_one_sale_template.h"

#include "challenges/core/challenge_templates.h"
#include "kit/kit.h"
#include "store/pick_one_sale/pick_one_data_manager.h"
#include "store/pick_one_sale/pick_one_offer_view.h"
#include "store/pick_one_sale/pick_one_sale_controller.h"
#include "store/pick_one_sale/pick_one_sale_panels.h"
#include "store/pick_one_sale/pick_one_sale_properties.h"
#include "store/purchase/offer_purchase.h"
#include "store/weekly_sale/weekly_sale_panels.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

// The number of cards, which leaves out the offer of all goods, as that has a row of its own. The
// row's text says "all three", so the two must change together.
constexpr int OfferViews = 3;
constexpr Vector2 OfferSize = {272, 600};

// The number goes into the button's name, so that the cards' buttons can be told apart: the first
// is `PickOneOffer1`.
Ref<PickOneOfferView> BuildOfferView(Ui::Node parent, int number)
{
    const auto slot = parent.Child("Offer").Size(OfferSize);
    // Leaves 30 free at the top of the slot. The mark below is centred on that line, so it
    // straddles the card's upper edge.
    const auto card = Kit::Well(slot).Fill({.top = 30});
    const auto goods = card.Column({.spacing = 6}).Grow();
    // The blank label holds the place of the price, which `PickOneOfferView::Setup` has written
    // into `priceText`.
    const auto buy = Kit::Button(card, "PickOneOffer" + ToText(number), Tone::Go, " ", {.size = {240, 112}});
    const auto mark = Kit::Tag(slot, Localized("pick_one_best_value", "Best value"), Tone::Danger, 64);
    mark.IgnoreLayout().CenterAt(Anchor::Top, {0, -30});
    return slot.Add<PickOneOfferView>({
        .itemsParent = goods,
        .purchaseButton = buy,
        .priceText = buy.label,
        .bestValueMark = mark,
    });
}

// Carries out of `BuildMainPanel` the parts that the controller is wired with, as the panel itself
// does not hand them on.
struct MainParts
{
    Ref<ChallengeMainPanel> panel;
    std::vector<Ref<PickOneOfferView>> offerViews;
    Ref<Ui::Button> buyAllButton;
    Ref<Ui::Label> buyAllPrice;
};

MainParts BuildMainPanel(Ui::Node parent)
{
    const auto dialog = ChallengeDialog(parent, "PickOneSalePanel", Localized("pick_one_title", "Pick one!"));
    Kit::Body(dialog.body, Localized("pick_one_text", "Choose the offer you like best. It's yours for the week!"));
    const auto offers = dialog.body.Row({.spacing = 16}).Named("Offers");
    MainParts parts;
    for (int number = 1; number <= OfferViews; ++number)
        parts.offerViews.push_back(BuildOfferView(offers, number));

    const auto all = Kit::WellRow(dialog.body);
    all.AsRow({.spacing = 24, .padding = Ui::Insets::Symmetric(24, 16)});
    Kit::Icon(all, "sales/pick_one", 120);
    Kit::Heading(all, Localized("pick_one_all", "Or take all three!"), TextAlign::Left).Grow();
    const auto buyAll = Kit::Button(all, "PickOneBuyAll", Tone::Gold, " ", {.size = {300, 124}});
    parts.buyAllButton = buyAll;
    parts.buyAllPrice = buyAll.label;

    // The coins hang on the dialog's root rather than its body, stay out of its layout and take no
    // taps, so they neither push the offers about nor block a button that they overlap.
    const auto coins = Kit::Icon(dialog.root, "icons/coins_6", 230).Named("BottomCoins").NoTaps();
    coins.IgnoreLayout().At(Anchor::Bottom, {0, 30});
    // Added last, since its wiring needs both the coins and the row of offers. The canvas group is
    // the row's, so the fade covers the cards and not the buy-all row.
    parts.panel = dialog.root.Add<PickOneSaleViewMain>({
        .panel = dialog.parts,
        .bottomCoinsImage = coins,
        .offersCanvasGroups = offers.Get<Ui::CanvasGroup>(),
    });
    return parts;
}

Ref<ChallengeActivatorPanel> BuildActivatorPanel(Ui::Node parent)
{
    auto dialog = ChallengeDialog(parent, "PickOneSalePopup", Localized("pick_one_title", "Pick one!"));
    Kit::Icon(Kit::Well(dialog.body), "sales/pick_one", 280);
    Kit::Body(dialog.body, Localized("pick_one_popup", "A week of special offers: pick the one you like best!"));
    // Must be set before the parts are passed on in the next line, which is why `dialog` is not
    // const here.
    dialog.parts.continueButton = ChallengeContinueButton(dialog.body, "SaleContinue");
    return dialog.root.Add<PickOneSaleViewActivator>(dialog.parts);
}

Ref<ChallengeShowButton> BuildButton(Ui::Node parent)
{
    const auto frame = ChallengeButtonFrame(parent, "PickOneSaleButton", Tone::Event, "sales/pick_one");
    return frame.root.Add<ChallengeShowButton>(frame.parts);
}

}

Ref<BaseChallengeController> BuildPickOneSale(Ui::Node parent)
{
    // Throws before anything is built when the settings are of another kind, so no half-built sale
    // is left under the parent.
    PickOneSaleProperties& properties = *PickOneSaleController::GetCastProperties();
    properties.homeButtonTemplate = BuildButton;
    properties.resultsButtonTemplate = BuildButton;

    const Ui::Node root = parent.Child("PickOneSale");
    const MainParts main = BuildMainPanel(root);
    return root.Add<PickOneSaleController>({
        .challenge =
            {
                .challengeDataManager = root.Add<PickOneDataManager>(),
                .challengeActivatorPanel = BuildActivatorPanel(root),
                .challengeMainPanel = main.panel,
                .challengeEndedPanel = BuildSaleEndedPanel(root, "PickOneSaleEnded", "sales/pick_one"),
            },
        .offerViews = main.offerViews,
        .buyAllButton = main.buyAllButton,
        .buyAllPrice = main.buyAllPrice,
        .purchase = root.Add<OfferPurchase>({
            .storeType = PickOneSaleController::StoreType,
            .freeText = Localized("dez_sale_pick_one_free", "Free"),
        }),
    });
}

}
