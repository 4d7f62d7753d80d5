/*
 * Builds the scene tree of the endless sale and wires its parts together. BuildEndlessSale first
 * puts the button templates into the sale's settings, then builds the main panel with its row of
 * holders and the machine, and last adds the controller that receives the panels, the machine and
 * the purchase component. No card is built along the way: the machine gets BuildPiece as a
 * function to make them with.
 */
#include "store/endless_sale/endless_sale_template.h"

#include "challenges/core/challenge_templates.h"
#include "kit/kit.h"
#include "store/endless_sale/endless_sale_chain.h"
#include "store/endless_sale/endless_sale_controller.h"
#include "store/endless_sale/endless_sale_data_manager.h"
#include "store/endless_sale/endless_sale_machine.h"
#include "store/endless_sale/endless_sale_panels.h"
#include "store/endless_sale/endless_sale_piece.h"
#include "store/endless_sale/endless_sale_properties.h"
#include "store/purchase/offer_purchase.h"
#include "store/puzzle_sale/dez_challenge_button_style_puzzle_sale_piece.h"
#include "store/weekly_sale/weekly_sale_panels.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr Vector2 CardSize = {820, 170};
constexpr Color ActiveNowColor = Color::Hex(0xFFF3C4);
constexpr Color InactiveColor = Color::Hex(0xE6D6BC);

// Makes one card under the given parent. The goods row and the chest take the same space, since an
// offer shows one or the other: measured from the card's left edge, the row spans 20 to 500 and
// the chest 180 to 330.
Ref<EndlessSalePiece> BuildPiece(Ui::Node parent)
{
    const auto card = parent.Child("EndlessSaleCard").Size(CardSize).At(Anchor::Center);
    const auto background = card.Image(Kit::Frames::Well(Color::White()));
    const auto goods = card.Row({.spacing = 8}).Named("Goods").Size(480, 150).At(Anchor::Left, {20, 0});
    const auto chest = Kit::Icon(card, "icons/level_chest", 150).At(Anchor::Left, {180, 0});
    const auto buy = Kit::Button(card, "EndlessSaleBuy", Tone::Go, " ", {.size = Kit::ButtonSize::Small});
    buy.At(Anchor::Right, {-24, 0});
    const auto style = StyleOfferButton(buy);
    const auto lock = Kit::Icon(card, "icons/lock", 76).CenterAt(Anchor::Right, {-40, 56});
    const auto tick = Kit::Icon(card, "icons/tick", 130).CenterAt(Anchor::Right, {-174, 0});
    return card.Add<EndlessSalePiece>({
        .chestObject = chest,
        .pieceBG = background,
        .buttonStyle = style,
        .activeNowColor = ActiveNowColor,
        .inactiveColor = InactiveColor,
        .rewardsHolder = goods,
        .buyButton = buy,
        .buyText = buy.label,
        .lockIcon = lock,
        .checkMark = tick.Hidden(),
        .collectedRewardHolder = card.Child("Collected").Size(130).CenterAt(Anchor::Center).NoTaps(),
        .horizontalLayoutGroup = goods,
    });
}

// Carries both results of BuildMainPanel, as the controller needs the machine as well as the
// panel.
struct MainParts
{
    Ref<ChallengeMainPanel> panel;
    Ref<EndlessSaleMachine> machine;
};

MainParts BuildMainPanel(Ui::Node parent)
{
    const auto dialog = ChallengeDialog(parent, "EndlessSalePanel", Localized("endless_title", "Endless offers"));
    Kit::Body(dialog.body, Localized("endless_text", "Take the first offer to unlock the next one!"));
    const auto row = dialog.body.Column({.spacing = 14}).Named("EndlessSaleRow");
    // One fixed-size holder for each slot of the row. With cards 170 high and a spacing of 14,
    // neighbouring holders start 184 apart.
    std::vector<Ref<SceneObject>> holders;
    for (int slot = 0; slot < EndlessSaleChain::RowLength; ++slot)
        holders.push_back(row.Child("Holder").Size(CardSize));
    const auto machine = row.Add<EndlessSaleMachine>({
        .canvasGroup = row.Get<Ui::CanvasGroup>(),
        .pieceHolders = holders,
        .pieceTemplate = BuildPiece,
    });
    // The controller is added only after this panel is built, so the lambda looks it up when it is
    // called. The machine already exists, so the release lambda can capture it directly.
    const auto build = [] { EndlessSaleController::Get()->CreateNewPage(); };
    const auto release = [machine] { machine->ReleaseActivePieces(); };
    return {dialog.root.Add<WeeklySaleViewMain>(dialog.parts, build, release), machine};
}

Ref<ChallengeShowButton> BuildButton(Ui::Node parent)
{
    const auto frame = ChallengeButtonFrame(parent, "EndlessSaleButton", Tone::Event, "sales/endless");
    return frame.root.Add<EndlessSaleHomeButton>(frame.parts);
}

}

Ref<BaseChallengeController> BuildEndlessSale(Ui::Node parent)
{
    // The settings come from a static call, which lets the button templates be set before the
    // controller is added. One template serves both the home button and the results button.
    EndlessSaleProperties& properties = *EndlessSaleController::GetCastProperties();
    properties.homeButtonTemplate = BuildButton;
    properties.resultsButtonTemplate = BuildButton;

    const Ui::Node root = parent.Child("EndlessSale");
    const MainParts main = BuildMainPanel(root);
    // Everything inside the braces is built before Add runs, so the data manager, the panels and
    // the purchase component already exist when the controller is constructed.
    return root.Add<EndlessSaleController>({
        .challenge =
            {
                .challengeDataManager = root.Add<EndlessSaleDataManager>(),
                .challengeActivatorPanel = BuildSaleJoiningStep(root, "EndlessSalePopup"),
                .challengeMainPanel = main.panel,
                .challengeEndedPanel = BuildSaleEndedPanel(root, "EndlessSaleEnded", "sales/endless"),
            },
        .machine = main.machine,
        .purchase = root.Add<OfferPurchase>({
            .storeType = EndlessSalePiece::StoreType,
            .freeText = Localized("dez_sale_puzzle_free", "Free"),
        }),
    });
}

}
