/*
 * Builds the puzzle sale's objects in code and wires them together. BuildPuzzleSale is the entry:
 * it sets the button templates, builds the main panel with board, bar and prize, and adds the
 * controller last, with references to all the rest. Because the controller comes last, callbacks
 * made earlier look it up when they run and do not capture it. The pieces are not built here but
 * by the jigsaw creator, which receives BuildPiece as its template.
 */
#include "store/puzzle_sale/puzzle_sale_template.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/core/challenge_templates.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "scenes/home/home_screen_panel.h"
#include "store/endless_sale/endless_sale_controller.h"
#include "store/pick_one_sale/pick_one_sale_controller.h"
#include "store/purchase/offer_purchase.h"
#include "store/puzzle_sale/dez_challenge_button_style_puzzle_sale_piece.h"
#include "store/puzzle_sale/puzzle_sale_controller.h"
#include "store/puzzle_sale/puzzle_sale_data_manager.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_creator.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_piece.h"
#include "store/puzzle_sale/puzzle_sale_jigsaw_sprite_controller.h"
#include "store/puzzle_sale/puzzle_sale_machine.h"
#include "store/puzzle_sale/puzzle_sale_panels.h"
#include "store/puzzle_sale/puzzle_sale_properties.h"
#include "store/puzzle_sale/puzzle_sale_week_loader.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

// The side of a piece's square without knobs. Layers, grid cells and the board's margin are all
// worked out from it, so the pieces keep fitting when it changes.
constexpr float CellSize = 340;
constexpr Color UnlockedColor = Color::Hex(0xFFF3C4);
constexpr Color LockedColor = Color::Hex(0xE6D6BC);
constexpr Color FadedColor = {0.42f, 0.26f, 0.15f, 0.2f};
constexpr Color PlacedOutline = {1, 1, 1, 0.35f};

/// A layer of a piece, a little larger than its square for the knobs.
Ref<PuzzleSaleJigsawSpriteController> BuildLayer(Ui::Node parent, std::string name, Sprite texture, Color inner)
{
    // 340 * 1.2 = 408: the square and a tenth of it on each side. The same KnobRoom sets the atlas
    // margin, so the outline's square falls exactly on the cell.
    constexpr float Side = CellSize * (1 + 2 * PuzzleSaleJigsawSpriteController::KnobRoom);
    const auto layer = parent.Image(Sprite()).Named(std::move(name)).Size(Side).CenterAt(Anchor::Center);
    return layer.IgnoreLayout().NoTaps().Add<PuzzleSaleJigsawSpriteController>({
        .image = layer,
        .referenceTexture = std::move(texture),
        .innerColor = inner,
    });
}

// The piece has two sides under one flippable node: the back with the offer, and the face with the
// picture, which starts hidden. The component gets references to both and to each part it changes
// later.
Ref<PuzzleSaleJigsawPiece> BuildPiece(Ui::Node parent)
{
    const auto root = parent.Child("PuzzleSalePiece");
    const auto flippable = root.Child("Flippable");
    const auto back = flippable.Child("Back");
    const auto background = BuildLayer(back, "PieceBack", Sprite::White(), UnlockedColor);
    const auto faded = BuildLayer(back, "PieceFaded", Sprite::White(), FadedColor);
    const auto content = back.Column({.spacing = 8, .padding = Ui::Insets::Symmetric(28, 20)});
    const auto goods = content.Row({.spacing = 4}).Named("Goods").Height(100);
    const auto coins = content.Row({.spacing = 8}).Height(60);
    Kit::Icon(coins, "icons/coin", 60);
    const auto coinText = Kit::Label(coins, "0", {.size = 54, .wrap = false});
    content.Spacer();
    // The text is only a space here; the label goes to the piece as buyText, as the seal's label
    // goes to it as discountText.
    const auto buy = Kit::Button(content, "PuzzleSaleBuy", Tone::Go, " ", {.size = {270, 100}});
    const auto style = StyleOfferButton(buy);
    const auto discount = Kit::Seal(back, " ", Tone::Danger, 116);
    discount.IgnoreLayout().CenterAt(Anchor::TopLeft, {44, -44}).Rotate(-14);
    const auto lock = Kit::Icon(back, "icons/lock", 76).CenterAt(Anchor::TopRight, {-48, -48});
    const auto face = flippable.Child("PieceFace").Hidden();
    // The picture starts empty and comes later through ChangeSprite. White as the inner colour is
    // the layer's neutral default.
    const auto picture = BuildLayer(face, "PiecePicture", Sprite(), Color::White());
    // BuildLayer sets no outline colour, which leaves it clear, so the face gets its faint white
    // rim here. The call replaces the whole colour, not just its alpha.
    picture->SetOutlineAlpha(PlacedOutline);

    // The holder for collected rewards hangs on the root, outside the flippable node, so turning
    // or hiding a side does not take it along.
    return root.Add<PuzzleSaleJigsawPiece>({
        .collectedRewardsHolder = root.Child("Collected").Size(120).CenterAt(Anchor::Center).NoTaps(),
        .flippable = flippable,
        .unclaimedCanvasGroup = back.Get<Ui::CanvasGroup>(),
        .unclaimedView = back,
        .claimedView = face,
        .jigsawPieceBackgroundController = background,
        .jigsawPieceBackgroundFadedController = faded,
        .jigsawPieceForegroundController = picture,
        .rewardsHolder = goods,
        .buyButton = buy,
        .buyText = buy.label,
        .coinText = coinText,
        .discountIcon = discount,
        .discountText = discount.label,
        .lockIcon = lock,
        .buttonStyle = style,
        .unclaimedUnlockedPieceColor = UnlockedColor,
        .unclaimedLockedPieceColor = LockedColor,
    });
}

// `along` is the mark's place on the bar as a fraction of its length, from 0 to 1.
Ref<PuzzleSaleCheckPoint> BuildCheckPoint(Ui::Node bar, float along)
{
    const auto mark = bar.Child("CheckPoint").Size(76).IgnoreLayout();
    // Both corners are the same point, so the mark is pinned there by its centre and keeps its own
    // size.
    mark.Stretch({along, 0.5f}, {along, 0.5f}).Size(76).Pivot(Anchor::Center);
    const auto unclaimed = Kit::Icon(mark, Kit::Frames::GlossyDisc(Tone::Muted), 64).CenterAt(Anchor::Center);
    const auto claimed = Kit::Icon(mark, "icons/tick", 76).CenterAt(Anchor::Center);
    // Neither icon is hidden here; the first SetClaimed leaves just one of them active.
    return mark.Add<PuzzleSaleCheckPoint>({.unclaimedObj = unclaimed, .claimedObj = claimed});
}

// The root stays active, since PuzzleSaleBigCoinReward::OnCreate makes it invisible through its
// canvas group. The dark backdrop lies on the root and only fades, while the circle is a node of
// its own that also grows and shrinks.
Ref<PuzzleSaleBigCoinReward> BuildPrize(Ui::Node parent)
{
    const auto root = parent.Child("PuzzleSalePrize").IgnoreLayout();
    root.Block(Color{0.063f, 0.086f, 0.227f, 0.75f});
    const auto circle = root.Column({.spacing = 24}).Size(760, 760).CenterAt(Anchor::Center);
    Kit::Glow(circle, 620);
    Kit::Title(circle, Localized("puzzle_sale_complete", "Puzzle complete!"), Tone::Gold, 84);
    Kit::Item(circle, "icons/coins_4", "+" + ToText(PuzzleSaleMachine::PrizeCoins), 300);
    const auto confirm =
        Kit::Button(circle, "PuzzleSalePrizeCollect", Tone::Go, Localized("puzzle_sale_collect", "Collect"));
    return root.Add<PuzzleSaleBigCoinReward>({
        .canvasGroup = root.Get<Ui::CanvasGroup>(),
        .confirmButton = confirm,
        .circleHolder = circle,
    });
}

// What BuildPuzzleSale needs from the main panel: the controller takes all three, and the
// developer menu takes the creator too.
struct MainParts
{
    Ref<ChallengeMainPanel> panel;
    Ref<PuzzleSaleJigsawCreator> creator;
    Ref<PuzzleSaleMachine> machine;
};

MainParts BuildMainPanel(Ui::Node parent)
{
    const auto dialog = ChallengeDialog(parent, "PuzzleSalePanel", Localized("puzzle_sale_title", "Puzzle deals"));
    Kit::Body(dialog.body, Localized("puzzle_sale_text", "Buy the pieces in turn to uncover the picture!"));

    // The pieces' squares meet, and their knobs reach into the well's margin.
    constexpr float Margin = CellSize * PuzzleSaleJigsawSpriteController::KnobRoom + 12;
    // The margin is 340 * 0.1 + 12 = 46, so the well measures 2 * 340 + 2 * 46 = 772 a side. The
    // outermost layers reach 34 past their cells and still end 12 inside it.
    const auto board = Kit::Well(dialog.body).Size(2 * CellSize + 2 * Margin);
    const auto grid = board.Grid({.cell = {CellSize, CellSize}, .columns = 2});
    grid.Fill(Margin);
    std::vector<Ref<SceneObject>> cells;
    // Four cells in two columns give the 2 x 2 board, the one size that has shapes for all its
    // pieces. Changing Pieces alone would break that match.
    for (int cell = 0; cell < PuzzleSaleMachine::Pieces; ++cell)
        cells.push_back(grid.Child("Cell"));
    // BuildPiece is passed as a function, not called, so the creator decides when a piece is made.
    const auto creator = board.Add<PuzzleSaleJigsawCreator>({
        .cellHolders = cells,
        .jigsawPieceTemplate = BuildPiece,
    });

    const auto progress = dialog.body.Row({.spacing = 24}).Height(130);
    const auto bar = Kit::ProgressBar(progress, Tone::Gold, 56);
    bar.Grow();
    bar.label.Hidden();
    std::vector<Ref<PuzzleSaleCheckPoint>> checkPoints;
    // Counting from 1 puts the marks at 0.25, 0.5, 0.75 and 1. The machine fills the bar by the
    // same fraction, so it ends at the mark of the last piece bought.
    for (int mark = 1; mark <= PuzzleSaleMachine::Pieces; ++mark)
        checkPoints.push_back(BuildCheckPoint(bar, static_cast<float>(mark) / PuzzleSaleMachine::Pieces));
    Kit::Item(progress, "icons/coins_3", ToText(PuzzleSaleMachine::PrizeCoins), 130);

    const auto machine = dialog.root.Add<PuzzleSaleMachine>({
        .coinsReward = BuildPrize(dialog.window),
        .sliderFill = bar.fill,
        .checkPoints = checkPoints,
        .jigsawCreator = creator,
    });
    // Creator and machine need each other. The machine takes the creator in its wiring, so the
    // creator is built first and learns of the machine only here.
    creator->SetMachine(machine);
    // The controller does not exist yet while this panel is built, so it is fetched when the
    // callback runs.
    const auto build = [] {
        const auto sale = PuzzleSaleController::Get();
        sale->SetView();
        sale->BlockGame(false);
    };
    const auto release = [creator] { creator->ReleaseActivePieces(); };
    return {dialog.root.Add<WeeklySaleViewMain>(dialog.parts, build, release), creator, machine};
}

// Serves as template for both the home and the results screen; each call builds a separate button
// under the given parent.
Ref<ChallengeShowButton> BuildButton(Ui::Node parent)
{
    const auto frame = ChallengeButtonFrame(parent, "PuzzleSaleButton", Tone::Event, "sales/puzzle");
    return frame.root.Add<ChallengeShowButton>(frame.parts);
}

Ref<PuzzleSaleDevMenu> BuildDevMenu(const Ref<HomeScreenPanel>& home, const Ref<PuzzleSaleJigsawCreator>& creator)
{
    namespace Plain = Kit::Plain;
    // One tab for the three sales.
    const auto menu = DevMenuFrame(home, "SalesDevMenu", "Weekly sales", {"Sales", 7});
    const auto puzzle = Plain::Section(menu.body, "Puzzle sale");
    const auto reset = Plain::Button(puzzle, "ResetPuzzleSale", "Start it afresh", Tone::Danger);
    const auto week = Plain::Value(puzzle, "Week");
    const auto stepper = Plain::Row(puzzle);
    const auto minus = Plain::Button(stepper, "LowerPuzzleWeek", "Earlier");
    const auto plus = Plain::Button(stepper, "HigherPuzzleWeek", "Later");
    // These two sections are made before the wiring below, which puts the reset buttons into them.
    const auto pickOne = Plain::Section(menu.body, "Pick-one sale");
    const auto endless = Plain::Section(menu.body, "Endless sale");
    // Each reset pairs a button with a function that finds its controller. The puzzle sale's
    // controller is added only after this menu is built, so the lookup has to wait for the call.
    // The explicit Ref gives the three functions one return type.
    return menu.root.Add<PuzzleSaleDevMenu>({
        .sale = {.menu = menu.wiring,
                 .resets =
                     {
                         {[] { return Ref<BaseChallengeController>(PuzzleSaleController::Get()); }, reset},
                         {[] { return Ref<BaseChallengeController>(PickOneSaleController::Get()); },
                          Plain::Button(pickOne, "ResetPickOneSale", "Start it afresh", Tone::Danger)},
                         {[] { return Ref<BaseChallengeController>(EndlessSaleController::Get()); },
                          Plain::Button(endless, "ResetEndlessSale", "Start the chain afresh", Tone::Danger)},
                     }},
        .creator = creator,
        .minus = minus,
        .plus = plus,
        .index = week.label,
    });
}

}

Ref<BaseChallengeController> BuildPuzzleSale(Ui::Node parent, const Ref<HomeScreenPanel>& home)
{
    // The properties are reached through the class, so the button templates can be set before a
    // controller exists.
    PuzzleSaleProperties& properties = *PuzzleSaleController::GetCastProperties();
    properties.homeButtonTemplate = BuildButton;
    properties.resultsButtonTemplate = BuildButton;

    const Ui::Node root = parent.Child("PuzzleSale").With<PuzzleSaleWeekLoader>();
    // Built ahead of the controller's wiring, because the developer menu and several of its fields
    // use these parts.
    const MainParts main = BuildMainPanel(root);
    const auto blocker = Kit::Blocker(root).Named("PuzzleSaleBlocker").Hidden();
    // The braces are evaluated from top to bottom, so the data manager, panels, menu and purchase
    // exist before the controller is added.
    return root.Add<PuzzleSaleController>({
        .challenge =
            {
                .challengeDataManager = root.Add<PuzzleSaleDataManager>(),
                .challengeActivatorPanel = BuildSaleJoiningStep(root, "PuzzleSalePopup"),
                .challengeMainPanel = main.panel,
                .challengeEndedPanel = BuildSaleEndedPanel(root, "PuzzleSaleEnded", "sales/puzzle"),
                .devMenu = BuildDevMenu(home, main.creator),
            },
        .jigsawCreator = main.creator,
        .machine = main.machine,
        .blocker = blocker,
        .purchase = root.Add<OfferPurchase>({
            .storeType = PuzzleSaleJigsawPiece::StoreType,
            .freeText = Localized("dez_sale_puzzle_free", "Free"),
        }),
    });
}

}
