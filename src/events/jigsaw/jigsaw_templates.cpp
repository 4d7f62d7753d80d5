/*
 * Builds the jigsaw event's screens as nodes in code and joins their components. Small builders
 * each make one part under a given parent and return the refs that later steps need, and
 * BuildJigsaw, the one function visible outside, runs them in order of dependency. The main dialog
 * comes first, then the machine that works on its board, then the panels, then the controller that
 * takes them all. The machine, header and test menu need the controller in turn, so they are
 * connected once it exists. Buttons and pieces are handed over as builder functions, not as
 * finished nodes.
 */
#include "events/jigsaw/jigsaw_templates.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/core/challenge_templates.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "events/jigsaw/jigsaw_board_camera.h"
#include "events/jigsaw/jigsaw_controller.h"
#include "events/jigsaw/jigsaw_data_manager.h"
#include "events/jigsaw/jigsaw_dev_menu.h"
#include "events/jigsaw/jigsaw_header.h"
#include "events/jigsaw/jigsaw_home_button.h"
#include "events/jigsaw/jigsaw_machine.h"
#include "events/jigsaw/jigsaw_panels.h"
#include "events/jigsaw/jigsaw_piece.h"
#include "events/jigsaw/jigsaw_properties.h"
#include "events/jigsaw/jigsaw_texts.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/meta_game_events.h"
#include "scenes/home/home_screen_panel.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr int DevMenuRow = 9;
constexpr float BoardSide = 800;
constexpr float BarHeight = 64;
constexpr float GiftSize = 96;

// Serves as the template of both the home button and the results button, so a change here shows in
// both places. The flight targets have size 0 because they mark positions: the start lies 170 left
// of the end, at the same height.
Ref<ChallengeShowButton> BuildJigsawButton(Ui::Node parent)
{
    const auto frame = ChallengeButtonFrame(parent, "JigsawButton", Tone::Event, "icons/jigsaw");
    const Ui::Node button = frame.parts.openButton;
    // The dot and the claim tag both start hidden. They are handed to JigsawHomeButton, which
    // holds the refs needed to show them.
    const auto attention = Kit::NotificationDot(button).Hidden();
    const auto claim = Kit::Tag(button, "!", Tone::Go, 52).IgnoreLayout().CenterAt(Anchor::TopLeft, {26, -26}).Hidden();
    const auto start = frame.root.Child("FlightStart").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {-170, 10});
    const auto end = frame.root.Child("FlightEnd").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {0, 10});
    return frame.root.Add<JigsawHomeButton>({
        .button = frame.parts,
        .startTarget = start,
        .endTarget = end,
        .claimIcon = claim,
        .attentionIcon = attention,
        .collectedItemAnimation = BuildCollectedItemAnimation(frame.root),
        .collectableImage = Sprite::Load("icons/jigsaw"),
        .timings = {},
    });
}

// Builds both kinds of piece, so that a placed piece and its background twin share their size and
// structure. The image starts with an empty sprite and is handed to the sprite controller along
// with the background flag. NoTaps keeps the pieces from catching touches meant for what lies
// under them.
Ref<JigsawPiece> BuildPiece(Ui::Node parent, bool background)
{
    const auto node = parent.Child("Piece").Size(80).NoTaps();
    const auto image = node.Image(Sprite()).Fill();
    // Stays an empty node for a background piece, which has no smoke.
    Ui::Node smoke;
    if (!background)
        smoke = Kit::Glow(node, 180).CenterAt(Anchor::Center).Hidden();
    const auto sprite = node.Add<JigsawSpriteController>(
        JigsawSpriteController::Wiring{.spriteRenderer = image, .background = background});
    // An empty ref is passed for a background piece, so code that uses smokeParticles has to allow
    // for null.
    return node.Add<JigsawPiece>(
        JigsawPiece::Wiring{.jigsawPieceSpriteController = sprite,
                            .smokeParticles = background ? Ref<SceneObject>() : Ref<SceneObject>(smoke)});
}

// The machine's piece templates take a builder whose sole argument is the parent, so the flag is
// fixed in this function and in BuildBackgroundPiece.
Ref<JigsawPiece> BuildPlacedPiece(Ui::Node parent)
{
    return BuildPiece(parent, false);
}

Ref<JigsawPiece> BuildBackgroundPiece(Ui::Node parent)
{
    return BuildPiece(parent, true);
}

struct HeaderParts
{
    Ref<JigsawHeader> header;
    Ui::Node timer;
};

/// The tier preview goes on `overlay`, over the board.
HeaderParts BuildHeader(Ui::Node body, Ui::Node overlay)
{
    const auto root = body.Child("JigsawHeader").Size(820, 200);
    const auto timer = Kit::Pill(root, "", {.icon = "icons/stopwatch", .size = {320, 76}});
    // Offsets are measured from the anchor to the node's centre, with y pointing up. The pill is
    // 76 high, so a centre 38 below the top edge puts its upper side exactly on the header's edge.
    timer.CenterAt(Anchor::Top, {0, -38});
    // With a height of 64 and a centre 46 above the bottom, the bar covers 14 to 78 of the
    // header's 200. The timer takes 124 to 200, which leaves 46 between them. The shift of 50 to
    // the left makes room for the round button on the right.
    const auto slot = root.Child("Bar").Size(660, BarHeight).CenterAt(Anchor::Bottom, {-50, 46});
    const auto bar = Kit::ProgressBar(slot, Tone::Gold, BarHeight);
    Ui::Node(bar).Fill();
    std::array<Ref<Ui::Button>, JigsawRules::TierCount> gifts;
    // Tiers count from 1 while the array counts from 0, hence the tier - 1 below. The header gets
    // the buttons in tier order.
    for (int tier = 1; tier <= JigsawRules::TierCount; ++tier)
    {
        // Thresholds are percentages of the bar. A threshold of 50 gives 0.5, which centres the
        // gift 330 along the 660 wide slot. The cast comes before the division, since dividing
        // integers would turn every threshold below 100 into 0.
        const float fraction = static_cast<float>(JigsawRules::Threshold(tier)) / 100;
        const auto gift = Kit::BareButton(slot, "JigsawGift" + std::to_string(tier), {GiftSize, GiftSize});
        // The gift is placed by its anchor on the bar, so it must stay out of any layout that
        // would move it. The anchor is a fraction of the slot, so the gifts keep to their
        // thresholds if the slot's width changes.
        gift.IgnoreLayout().CenterAt({fraction, 0.5f}, {0, 0});
        Kit::Icon(gift.face, "icons/gift", GiftSize).Fill();
        gifts.at(tier - 1) = gift;
    }
    const auto info = Kit::RoundButton(root, "JigsawRules", Tone::Calm, "glyphs/question", 86);
    info.CenterAt(Anchor::BottomRight, {-30, 46});

    const auto box = Kit::Card(overlay).Named("JigsawTierRewards").IgnoreLayout().Size(440, 200);
    box.CenterAt(Anchor::Center);
    const auto holder = box.Row({.spacing = 10}).Fill(10);
    const auto header = root.Add<JigsawHeader>({
        .giftButtons = gifts,
        .rewardsObj = box,
        .rewardsHolder = holder,
        .sliderImg = bar.fill,
        .bannerText = bar.label,
        .timerText = timer.label,
        .infoButton = info,
    });
    return {header, timer};
}

// Carries the refs from the finished dialog to BuildJigsaw, which shares them out among the
// machine, the main view and the controller.
struct MainDialog
{
    Kit::DialogParts dialog;
    Ref<JigsawHeader> header;
    Ref<JigsawBoardCamera> board;
    Ref<JigsawFooter> footer;
    Ref<JigsawInformationPopup> popup;
    Ui::Node question;
};

/// The header, the board and the footer in a column; the bubble floats over the footer.
MainDialog BuildMainDialog(Ui::Node parent)
{
    const auto dialog = Kit::Dialog(parent, "JigsawPanel", JigsawTexts::Title(), {.tone = Tone::Event, .popIn = false});
    // The overlay hangs on the window and not on the body, so it is no member of the column that
    // holds header, board and footer. It fills the window, and without NoTaps it would catch the
    // touches meant for them.
    const HeaderParts header = BuildHeader(dialog.body, dialog.window.Child("JigsawOverlay").Fill().NoTaps());

    const auto boardNode = dialog.body.Child("JigsawBoard").Size(BoardSide);
    // A negative inset makes the frame larger than its parent: 12 on each side of 800 gives 824.
    Kit::Well(boardNode).Named("Frame").Fill(-12);
    // Members of a braced list are evaluated in order, so the background node is created before
    // the foreground node. Keep that order, because siblings made later are drawn over earlier
    // ones.
    const auto board = boardNode.Add<JigsawBoardCamera>(JigsawBoardCamera::Wiring{
        .bg = boardNode.Child("Background").Size(BoardSide).CenterAt(Anchor::Center),
        .fg = boardNode.Child("Foreground").Size(BoardSide).CenterAt(Anchor::Center),
    });

    const auto footerRow = dialog.body.Row({.spacing = 20}).Named("JigsawFooter").Height(110);
    // The group sits on the row itself, so the footer component can treat the row and the button
    // inside it as one.
    const auto footerGroup = footerRow.With<Ui::CanvasGroup>();
    const auto question =
        Kit::Button(footerRow, "JigsawInfo", Tone::Event, Localized("dez_jigsaw_more_pieces", "More pieces"),
                    {.size = Kit::ButtonSize::Small});
    // Floats on the window outside the layout, so showing or hiding it does not shift the board or
    // the footer. It is 250 high with its centre 330 above the bottom, and so covers 205 to 455.
    const auto bubble = dialog.window.Child("JigsawBubble").IgnoreLayout().Size(700, 250);
    bubble.CenterAt(Anchor::Bottom, {0, 330});
    bubble.Image(Kit::Frames::Bubble()).Fill();
    bubble.Image(Kit::Frames::BubbleTail()).Size(60, 36).CenterAt(Anchor::Bottom, {0, -30});
    const auto bubbleGroup = bubble.With<Ui::CanvasGroup>();
    const auto column = bubble.Column({.spacing = 12, .padding = Ui::Insets::All(24)}).Fill();
    const auto playMore = Kit::Body(column, Localized("dez_jigsaw_play_more", "Win more levels to earn pieces!"));
    // Starts hidden, so a new bubble shows the text about playing more. The popup receives both
    // texts.
    const auto completed =
        Kit::Body(column, Localized("dez_jigsaw_completed", "Puzzle complete! A new picture comes next time."))
            .Hidden();
    const auto play = Kit::Button(column, "JigsawPlay", Tone::Go, Localized("dez_jigsaw_play", "Play"),
                                  {.size = Kit::ButtonSize::Small});
    const auto popup = bubble.Add<JigsawInformationPopup>(JigsawInformationPopup::Wiring{
        .group = bubbleGroup, .myButton = play, .playMore = playMore, .completedObject = completed});
    return {dialog, header.header, board, footerRow.Add<JigsawFooter>(Ref<Ui::CanvasGroup>(footerGroup)),
            popup,  question};
}

Ref<JigsawViewActivator> BuildActivatorPanel(Ui::Node parent, const Ref<JigsawMachine>& machine)
{
    // Not const, because the start button is written into its parts further down.
    auto dialog = ChallengeDialog(parent, "JigsawActivator", JigsawTexts::Title());
    const auto well = Kit::Well(dialog.body).Named("JigsawPreview").Size(640, 470);
    Kit::Glow(well, 640).IgnoreLayout().CenterAt(Anchor::Center);
    const auto card = Kit::Card(well).IgnoreLayout().Size(420).CenterAt(Anchor::Center).Rotate(-4);
    // The picture is a child of the card and so tilts with it. It has no sprite yet; the activator
    // receives the ref.
    const auto preview = card.Image(Sprite()).Named("Picture").Fill(16);
    Kit::Icon(well, "icons/jigsaw", 170).IgnoreLayout().CenterAt(Anchor::BottomRight, {-76, 70}).Rotate(12);
    const auto under = Kit::Body(dialog.body, "");
    const auto start = ChallengeContinueButton(dialog.body, "JigsawStart");
    // Must come before the wiring below, which takes dialog.parts with the button already in it.
    dialog.parts.continueButton = start;
    return dialog.root.Add<JigsawViewActivator>({
        .panel = dialog.parts,
        .startButton = start,
        .startLabel = start.label,
        .levelLabelUnder = under,
        .preview = preview,
        .machine = machine,
    });
}

Ref<JigsawViewEnded> BuildEndedPanel(Ui::Node parent)
{
    const auto dialog = ChallengeDialog(parent, "JigsawEnded", JigsawTexts::Title());
    return dialog.root.Add<JigsawViewEnded>(dialog.parts);
}

Ref<JigsawViewInfo> BuildInfoPanel(Ui::Node parent)
{
    const auto dialog = Kit::Dialog(parent, "JigsawInfoPanel", Localized("dez_jigsaw_info_title", "How to play"),
                                    {.tone = Tone::Event, .popIn = false});
    // Collects three graphics per row, in the order background, icon, text, so the second row owns
    // entries 3, 4 and 5. The view gets a flat list of nine and has no other mark of where a row
    // begins.
    std::vector<Ref<Ui::Graphic>> items;
    const std::array<std::pair<const char*, Kit::Text>, 3> lines = {{
        {"icons/jigsaw",
         Localized("dez_jigsaw_info_collect", "Win levels with a puzzle piece on a tile to earn pieces.")},
        {"icons/tick", Localized("dez_jigsaw_info_place", "Open the puzzle to place the pieces you have earned.")},
        {"icons/gift", Localized("dez_jigsaw_info_prizes", "Reach each gift on the bar to win its prizes!")},
    }};
    for (const auto& [icon, text] : lines)
    {
        const auto row = Kit::WellRow(dialog.body).Height(180);
        items.push_back(Ref<Ui::Graphic>(row->Get<Ui::Image>()));
        items.push_back(Ref<Ui::Graphic>(Kit::Icon(row, icon, 120)->Get<Ui::Image>()));
        items.push_back(Ref<Ui::Graphic>(Kit::Body(row, text, TextAlign::Left).Width(560)->Get<Ui::Label>()));
    }
    const auto ok = Kit::Button(dialog.body, "JigsawInfoOk", Tone::Go, Localized("dez_ch_continue", "Continue"));
    return dialog.root.Add<JigsawViewInfo>({
        .panel = DialogPanel(dialog),
        .closeButton = dialog.close,
        .continueButton = ok,
        .listOfItems = items,
    });
}

Ref<JigsawDevMenu> BuildDevMenu(Ref<HomeScreenPanel> home)
{
    namespace Plain = Kit::Plain;
    const auto menu = DevMenuFrame(home, "JigsawDevMenu", "Jigsaw", {"Jigsaw", DevMenuRow});
    const auto pieces = Plain::Section(menu.body, "Pieces");
    const auto tokens = Plain::Value(pieces, "Earned", "");
    const auto amounts = Plain::Row(pieces);
    const auto speed = Plain::Section(menu.body, "Placing speed");
    // The group makes the three toggles exclude one another. Each joins it in the loop before its
    // first state is set.
    const auto group = speed.With<Ui::ToggleGroup>();
    std::array<Ref<Ui::Toggle>, 3> toggles;
    const std::array<const char*, 3> names = {"Steady", "Quicker with more", "Two seconds in all"};
    for (std::size_t index = 0; index < toggles.size(); ++index)
    {
        const auto toggle = Plain::Toggle(speed, "JigsawTiming" + std::to_string(index), names[index]);
        toggles[index] = Ref<Ui::Toggle>(toggle->Get<Ui::Toggle>());
        toggles[index]->SetGroup(Ref<Ui::ToggleGroup>(group));
        // The middle choice, index 1, starts selected. It is set without notification, so building
        // the menu does not count as the tester picking a speed.
        toggles[index]->SetIsOnWithoutNotify(index == 1);
    }
    // The buttons are created while this list is evaluated, from top to bottom. The order of the
    // members is therefore also the order of the buttons inside their row or section.
    return menu.root.Add<JigsawDevMenu>({
        .menu = menu.wiring,
        .increaseOne = Plain::Button(amounts, "JigsawPlusOne", "+1"),
        .increaseTen = Plain::Button(amounts, "JigsawPlusTen", "+10"),
        .getMax = Plain::Button(amounts, "JigsawPlusMax", "+1000"),
        .forcePlay = Plain::Button(pieces, "JigsawPlace", "Place them now"),
        .resetButton = Plain::Button(menu.body, "JigsawReset", "Reset the event", Tone::Danger),
        .currentTokens = tokens.label,
        .toggles = toggles,
    });
}

}

Ref<BaseChallengeController> BuildJigsaw(Ui::Node canvas, Ref<HomeScreenPanel> home)
{
    // The configuration must already hold the jigsaw's properties when this runs, since both
    // button templates are written into them.
    const auto properties = GameConfiguration::Get().jigsawProperties.As<JigsawProperties>();
    properties->homeButtonTemplate = BuildJigsawButton;
    properties->resultsButtonTemplate = BuildJigsawButton;

    const auto root = canvas.Child("Jigsaw");
    const MainDialog main = BuildMainDialog(root);
    // Made before the main view and the activator, as both take it in their wiring. The blocker
    // fills the main dialog, takes taps and starts hidden, so it stops no input until it is shown.
    const auto machine = root.Add<JigsawMachine>({
        .jigsawBoardCamera = main.board,
        .jigsawPieceTemplate = {"JigsawPiece", BuildPlacedPiece},
        .jigsawPieceTemplateBG = {"JigsawPieceBackground", BuildBackgroundPiece},
        .placingPiecesBlocker = main.dialog.root.Child("JigsawPlacingBlocker").Fill().TakeTaps().Hidden(),
    });
    const auto mainPanel = main.dialog.root.Add<JigsawViewMain>({
        .panel = {.panel = DialogPanel(main.dialog), .closeButton = main.dialog.close},
        .informationPopup = main.popup,
        .infoButton = main.question,
        .machine = machine,
    });
    const auto activator = BuildActivatorPanel(root, machine);
    const auto info = BuildInfoPanel(root);
    const auto devMenu = BuildDevMenu(std::move(home));
    const auto controller = root.Add<JigsawController>({
        .challenge =
            {
                .challengeDataManager = root.Add<JigsawDataManager>(),
                .challengeActivatorPanel = activator,
                .challengeMainPanel = mainPanel,
                .challengeEndedPanel = BuildEndedPanel(root),
                .devMenu = devMenu,
            },
        .header = main.header,
        .footer = main.footer,
        .infoView = info,
        .machine = machine,
    });
    // The machine and the controller refer to each other, so one link has to be made after
    // construction. The same holds for the header and the test menu below.
    machine->Connect(controller, main.header, mainPanel, main.footer, devMenu);
    main.header->SetController(controller);
    devMenu->Connect(controller, machine);
    // Subscribed after every connection is made, so an event cannot reach a controller whose parts
    // are still unconnected.
    Listen(root, MetaGameEvents::Get().startCollectableHandlers, controller, &JigsawController::StartHandler);
    Listen(root, MetaGameEvents::Get().stopCollectableHandlers, controller, &JigsawController::StopHandler);
    return controller;
}

}
