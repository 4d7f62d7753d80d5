/*
 * Builds the tournament's whole interface in code and wires it to its components. BuildTournament
 * is the entry: it creates the panels first, then the machine that fills their boards, then the
 * controller that takes them all. The main and the ended panel share BuildBoard, but only the main
 * one gets connection screens. Rows are not built here up front; the machine's pool receives
 * BuildLeaderboardEntry as the recipe for them. Many measures depend on each other, such as row
 * height and sticky bars, so they should be changed together.
 */
#include "challenges/tournament/tournament_templates.h"

#include "challenges/core/challenge_templates.h"
#include "challenges/core/data_from_csv.h"
#include "challenges/tournament/show_tournament_button.h"
#include "challenges/tournament/tournament_bot_controller.h"
#include "challenges/tournament/tournament_controller.h"
#include "challenges/tournament/tournament_data_manager.h"
#include "challenges/tournament/tournament_dev_menu.h"
#include "challenges/tournament/tournament_internet_controller.h"
#include "challenges/tournament/tournament_leaderboard_entry.h"
#include "challenges/tournament/tournament_nickname_controller.h"
#include "challenges/tournament/tournament_panels.h"
#include "challenges/tournament/tournament_properties.h"
#include "challenges/tournament/tournament_tooltip.h"
#include "challenges/tournament/tournament_web_view.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/ui/scroll_view.h"
#include "kit/kit.h"
#include "metagame/config/game_configuration.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr float RowHeight = 136;
// With 12 of inset and 4 of list padding at each edge, the main board has 1028 for rows. Seven
// take 7 * 136 + 6 * 10 = 1012, so seven fit whole; the ended board has 788 and fits five, with
// part of a sixth.
constexpr float RowSpacing = 10;
constexpr float BoardWidth = 840;
constexpr float MainBoardHeight = 1060;
constexpr float EndedBoardHeight = 820;
constexpr Color Brown = Kit::Palette::Ink;

/// Names are shown as the players typed them, never read as markup.
void ShowLiterally(const Ref<Ui::Label>& label)
{
    // The style is changed as a copy and set back, so size, colour and alignment stay as they
    // were.
    TextStyle style = label->Style();
    style.richText = false;
    label->SetStyle(style);
}

/// The pictures that all rows share, so that each is painted once.
struct RowPictures
{
    Sprite nonPlayer;
    Sprite player;
    Sprite rank;
};

const RowPictures& SharedRowPictures()
{
    constexpr float FaceHeight = 140;
    // A function-local static: the pictures are painted on the first call, and later rows reuse
    // them.
    static const RowPictures pictures = {
        .nonPlayer = Kit::Frames::Glossy(
            Kit::Shades{.top = Color::Hex(0xFFFAF0), .bottom = Color::Hex(0xFFE7BF), .edge = Color::Hex(0xE0A760)},
            FaceHeight),
        .player = Kit::Frames::Glossy(Kit::ShadesOf(Tone::Gold), FaceHeight),
        .rank = Kit::Frames::GlossyDisc(Tone::Calm),
    };
    return pictures;
}

Ref<TournamentLeaderboardEntry> BuildLeaderboardEntry(Ui::Node parent)
{
    const RowPictures& pictures = SharedRowPictures();
    // The 24 taken off the board's width are the insets of 12 on each side that BuildBoard gives
    // the list.
    const auto root = parent.Child("TournamentRow").Size(BoardWidth - 24, RowHeight);
    // Everything visible hangs under this one child, so the sticky row can lift it out while the
    // root keeps the row's place in the list.
    const auto content = root.Child("Content").Fill();
    // Starts without a picture. The entry receives both faces below, since a pooled row may serve
    // a bot at one time and the player at another.
    const auto face = content.Image(Sprite()).Fill();
    const auto line = content.Row({.spacing = 14, .padding = Ui::Insets::Symmetric(22, 6)}).Fill();

    // The medals and the numbered disc lie in the same slot, so the name starts at the same point
    // in every row.
    const auto place = line.Child("Place").Size(112);
    const auto top3 = place.Child("Podium").Fill();
    const std::array<Ref<SceneObject>, 3> medals = {
        Kit::Icon(top3, "badges/medal_gold", 112).CenterAt(Anchor::Center),
        Kit::Icon(top3, "badges/medal_silver", 112).CenterAt(Anchor::Center),
        Kit::Icon(top3, "badges/medal_bronze", 112).CenterAt(Anchor::Center),
    };
    const auto rank = place.Image(pictures.rank).Named("Rank").Size(92).CenterAt(Anchor::Center);
    // The inset of 8 keeps the digits off the rim of the disc, and without wrapping a two-digit
    // place stays on one line.
    const auto rankText = Kit::Label(rank, "", {.size = 44, .wrap = false}).Fill(Ui::Insets::All(8));

    // Takes the width that the fixed parts leave: 816 less 44 of padding, 42 of gaps, and 112, 150
    // and 108 for place, score and gift makes 360.
    const auto nameButton = line.Button("TournamentName").Grow().Height(RowHeight - 20);
    const auto name =
        Kit::Label(nameButton, "",
                   {.size = 46, .color = Brown, .outline = std::nullopt, .align = TextAlign::Left, .wrap = false})
            .Fill();
    // Without this, a name that contains markup tags would be styled by them instead of showing
    // them.
    ShowLiterally(name);

    // The width is the exact sum of its parts: 64 for the star, 6 of spacing and 80 for the
    // number.
    const auto score = line.Row({.spacing = 6}).Named("Score").Width(150);
    Kit::Icon(score, "icons/star", 64);
    const auto tokens =
        Kit::Label(score, "", {.size = 48, .color = Brown, .outline = std::nullopt, .wrap = false}).Size(80, 70);

    const auto giftSlot = line.Child("GiftSlot").Size(108);
    const auto gift = giftSlot.Button("TournamentGift").Fill();
    const auto giftImage = gift.Icon(Sprite()).Fill();
    // The gift component gets its own button at construction, while the row is handed the
    // component and not the button.
    const auto giftButton = gift.Add<TournamentGiftButton>(Ref<Ui::Button>(gift));

    // The fourth gift picture serves places 4 to 10. There is none for lower places, so the array
    // must not be indexed by rank directly.
    return root.Add<TournamentLeaderboardEntry>({
        .nameButton = nameButton,
        .top3 = top3,
        .top3Ranks = medals,
        .universalRank = rank,
        .universalRankText = rankText,
        .playerName = name,
        .tokensHeld = tokens,
        .gift = giftButton,
        .mainContent = content,
        .giftImage = giftImage,
        .giftSprites = {Sprite::Load("tournament/gift_first"), Sprite::Load("tournament/gift_second"),
                        Sprite::Load("tournament/gift_third"), Sprite::Load("tournament/gift_top_ten")},
        .gradient = face,
        .nonPlayer = pictures.nonPlayer,
        .player = pictures.player,
    });
}

/// A list of rows, with the bars at its two edges where the player's row hangs when it is out of sight.
struct BoardParts
{
    // The container in here is the outer node, whose height the panels set again when they show.
    // The area below is the well inside it, where the connection screens go.
    TournamentBoardParts parts;
    Ui::Node area;
    Ui::Node normalTab;
};

BoardParts BuildBoard(Ui::Node body, std::string name, float height)
{
    const auto area = body.Child(name + "Board").Size(BoardWidth, height);
    const auto well = area.Image(Kit::Frames::Well()).Fill();
    const auto normal = well.Child("Leaderboard").Fill(Ui::Insets::All(12));
    const auto list = normal.ScrollColumn({.spacing = RowSpacing, .padding = Ui::Insets::Symmetric(0, 4)});
    list.view.Fill();
    // The bars are children of the list's parent, not of its scrolled content, so they stay at the
    // edges while the rows move. They ignore the layout and so take no room from the list.
    const auto top = normal.Child("StickyTop").IgnoreLayout().Stretch(Anchor::TopLeft, Anchor::TopRight);
    const auto bottom = normal.Child("StickyBottom").IgnoreLayout().Stretch(Anchor::BottomLeft, Anchor::BottomRight);
    // The bars are as high as a row, so content lifted into one keeps its size. Each is pivoted on
    // its own edge and grows inwards from there.
    const auto webView = normal.Add<TournamentWebView>({.scrollRect = list.view,
                                                        .topBar = top.Pivot(Anchor::Top).Height(RowHeight),
                                                        .botBar = bottom.Pivot(Anchor::Bottom).Height(RowHeight)});
    // The lists of objects to enable and disable stay empty, so for these boards the panels'
    // set-up only applies the height.
    return {
        .parts = {.board = {.leaderboardEntriesHolder = list.content, .tournamentWebView = webView},
                  .leaderboardContainer = area,
                  .leaderboardContainerSize = height},
        .area = well,
        .normalTab = normal,
    };
}

// Lays the spinner and the offline message over the same well as the leaderboard. All three start
// hidden, and the internet controller receives them together to choose which one shows.
Ref<TournamentInternetController> BuildConnectionScreens(const BoardParts& board)
{
    const auto spinner = board.area.Child("Connecting").Fill().Hidden();
    Kit::Spinner(spinner, 160, Kit::Palette::Ink).CenterAt(Anchor::Center, {0, 40});
    Kit::Caption(spinner, Localized("dez_ch_tournament_connecting", "Finding your rivals..."))
        .Width(700)
        .CenterAt(Anchor::Center, {0, -120});

    const auto offline = board.area.Child("NoConnection").Fill().Hidden();
    const auto column = offline.Column({.spacing = 36}).CenterAt(Anchor::Center);
    const auto disc = column.Image(Kit::Frames::GlossyDisc(Tone::Danger)).Size(200);
    Kit::Icon(disc, "glyphs/wifi", 120).CenterAt(Anchor::Center, {0, 6});
    Kit::Heading(column, Localized("dez_ch_tournament_no_internet_title", "No connection"));
    Kit::Body(column, Localized("dez_ch_tournament_no_internet_text", "The tournament needs the internet.")).Width(700);
    // Handed to the internet controller below, which owns the retry; the panel itself does not
    // listen to this button.
    const auto retry =
        Kit::Button(column, "TournamentTryAgain", Tone::Calm, Localized("dez_ch_tournament_try_again", "Try again"),
                    {.size = Kit::ButtonSize::Medium});

    // Hiding the leaderboard here affects only the main panel, since the ended panel never calls
    // this function.
    return board.area.Add<TournamentInternetController>({
        .spinnerTab = spinner,
        .noInternetTab = offline,
        .normalTab = board.normalTab.Hidden(),
        .tryInternetAgain = retry,
    });
}

Kit::Text TournamentTitle()
{
    return Localized("dez_ch_tournament_title", "Tournament");
}

// The board is returned beside the panel because BuildTournament also gives it to the machine as
// its first one.
struct MainPanelParts
{
    Ref<TournamentViewMain> panel;
    TournamentBoard board;
};

MainPanelParts BuildMainPanel(Ui::Node parent)
{
    const auto dialog = ChallengeDialog(parent, "TournamentPanel", TournamentTitle());
    // Built before the connection screens, which need its well and its list.
    const BoardParts board = BuildBoard(dialog.body, "Main", MainBoardHeight);
    const auto connection = BuildConnectionScreens(board);
    return {dialog.root.Add<TournamentViewMain>(
                {.panel = dialog.parts, .board = board.parts, .tournamentInternetController = connection}),
            board.parts.board};
}

Ref<TournamentViewEndedPanel> BuildEndedPanel(Ui::Node parent)
{
    auto dialog =
        ChallengeDialog(parent, "TournamentEnded", Localized("dez_ch_tournament_ended_title", "Tournament over!"));
    // Blank until SetUpBoard writes the player's place into it, which happens each time the panel
    // shows.
    const auto congrats = Kit::Body(dialog.body, " ").Width(BoardWidth);
    BoardParts board = BuildBoard(dialog.body, "Ended", EndedBoardHeight);
    // There is no connection check on the results, so nothing else would switch this list on; it
    // is made active from the start.
    board.normalTab.Active(true);
    dialog.body.Gap(8);
    const auto claim = Kit::Button(dialog.body, "ClaimTournament", Tone::Go,
                                   Localized("dez_ch_tournament_claim", "Claim"), {.size = Kit::ButtonSize::Large});
    return dialog.root.Add<TournamentViewEndedPanel>({
        .panel = dialog.parts,
        .board = board.parts,
        .leaderboard = board.normalTab,
        .congratsText = congrats,
        .claimButton = claim,
    });
}

Ref<TournamentActivatorPanel> BuildActivatorPanel(Ui::Node parent)
{
    auto dialog = ChallengeDialog(parent, "TournamentActivator", TournamentTitle());
    const auto well = Kit::Well(dialog.body);
    Kit::Rays(well, 560);
    // The negative spacing lets the medals overlap the trophy by 20 on each side: 170 + 300 + 170
    // - 40 makes a podium 600 wide.
    const auto podium = well.Row({.spacing = -20, .align = Anchor::Bottom});
    Kit::Icon(podium, "badges/medal_silver", 170);
    Kit::Icon(podium, "icons/trophy", 300);
    Kit::Icon(podium, "badges/medal_bronze", 170);
    // The 49 rivals and the ten prizes are fixed words in this text. If either number changes, the
    // text and its translations have to follow.
    Kit::Body(dialog.body,
              Localized("dez_ch_tournament_description",
                        "Win levels to earn stars and race 49 players to the top. The best ten win prizes!"))
        .Width(BoardWidth);
    // Set before the panel is added, because its constructor copies the close and continue buttons
    // into its own list. Set later, the continue button would be null there and a tap on it would
    // not join the tournament.
    dialog.parts.continueButton = ChallengeContinueButton(dialog.body, "TournamentContinue");
    return dialog.root.Add<TournamentActivatorPanel>(dialog.parts);
}

Ref<TournamentNicknameController> BuildNicknamePanel(Ui::Node parent)
{
    const auto dialog = Kit::Dialog(parent, "NicknamePanel", Localized("dez_ch_tournament_nickname_title", "Your name"),
                                    {.tone = Tone::Event, .popIn = false});
    Kit::Body(dialog.body, Localized("dez_ch_tournament_nickname_text", "Choose the name that your rivals see."));
    // Gives both the field, which is read on confirm, and its frame, which is wired separately
    // below so that the whole box shakes when the name is empty.
    const auto input =
        Kit::TextInput(dialog.body, "NicknameInput", Localized("dez_ch_tournament_nickname_placeholder", "Your name"));
    const auto confirm =
        Kit::Button(dialog.body, "NicknameConfirm", Tone::Go, Localized("dez_ch_tournament_nickname_confirm", "Save"));
    return dialog.root.Add<TournamentNicknameController>({
        .panel = DialogPanel(dialog),
        .newNameInputFieldParent = input.frame,
        .inputField = input,
        .closeButton = dialog.close,
        .confirmButton = confirm,
    });
}

Ref<TournamentTooltip> BuildTooltip(Ui::Node parent)
{
    // The layer fills the screen, so it must let taps through to the panels below. Its sorting
    // order lies 50 above the popups, which keeps a tooltip in front of the leaderboard's dialog.
    const auto layer =
        parent.Child("TournamentTooltipLayer").Fill().NoTaps().SortAt(Kit::OrderOf(Kit::Layer::Popups) + 50);
    // The holder goes to the gift; the bubble stands above it, mostly on its left, as the gifts are on the right.
    const auto holder = layer.Child("TournamentTooltip").Size(1).CenterAt(Anchor::Center);
    const auto bubble = Kit::Bubble(holder, " ", Ui::Edge::Bottom, 420);
    // The pivot lies 78% along the bubble's bottom edge. At a width of 420, about 328 reaches to
    // the left of the holder and 92 to the right.
    constexpr Vector2 TailSide = {0.78f, 0};
    bubble.At(Anchor::Center, {0, 64}).Pivot(TailSide);
    // Uses the same point as the pivot, so the tail stays over the holder. Changing one without
    // the other would make it point beside the gift.
    bubble.tail.CenterAt(TailSide, {0, -12});
    // The bubble's own text is not needed, as the lines of icons and amounts take its place.
    bubble.label.Hidden();
    const auto lines = bubble.Column({.spacing = 8});
    // Returns the row together with its label, so the tooltip can hide a whole line as well as set
    // its text.
    const auto line = [&](const char* icon) {
        const auto row = lines.Row({.spacing = 14});
        Kit::Icon(row, icon, 76);
        const auto text =
            Kit::Label(row, "", {.size = 46, .color = Brown, .outline = std::nullopt, .wrap = false}).Size(200, 64);
        return TournamentTooltip::Line{row, text};
    };
    // Each call appends a row, and the members of a braced initialiser are evaluated from top to
    // bottom. The order here is therefore the order on screen, so moving a member moves its line.
    return layer.Add<TournamentTooltip>({
        .tooltipObject = holder,
        .coins = line("icons/coin"),
        .powerUp1 = line("icons/magnet"),
        .unlimited = line("icons/heart_unlimited"),
        .powerUp3 = line("icons/shuffle"),
        .powerUp2 = line("icons/undo"),
        .booster1 = line("icons/lightning"),
        .extraTime = line("icons/extra_time"),
    });
}

// Builds the button used both on the home screen and on the results screen, as BuildTournament
// sets it as the template for each.
Ref<ChallengeShowButton> BuildShowButton(Ui::Node parent)
{
    auto frame = ChallengeButtonFrame(parent, "TournamentButton", Tone::Event, "icons/trophy");
    const Ui::Node button = frame.parts.openButton->Owner();
    // The badge of the frame shows the rank, not a count.
    const Ref<Ui::Label> rank = std::exchange(frame.parts.amountObtainedText, {});
    // Starts hidden and is handed over as amountObtainedParent, so showing it is left to the
    // button component.
    const auto newMark = Kit::Icon(button, "icons/star", 76)
                             .Named("TournamentNoScoreYet")
                             .CenterAt(Anchor::TopRight, {-18, -16})
                             .Hidden();
    // The two points lie 150 apart at the same height, so a collected star travels left to the
    // middle of the button. They ignore the layout and do not shift the button.
    const auto start = frame.root.Child("FlightStart").IgnoreLayout().Size(10).CenterAt(Anchor::Center, {150, 30});
    const auto end = frame.root.Child("FlightEnd").IgnoreLayout().Size(10).CenterAt(Anchor::Center, {0, 30});
    // The frame's parts go in with their amount label already emptied by the exchange above. The
    // label is passed as rankText instead, so it has a single writer.
    return frame.root.Add<ShowTournamentButton>({
        .button = frame.parts,
        .startTarget = start,
        .endTarget = end,
        .collectedItemAnimationTemplate = BuildCollectedItemAnimation,
        .collectableImage = Sprite::Load("icons/star"),
        .amountObtainedParent = newMark,
        .rankText = rank,
    });
}

}

// Creates everything under one root, in the order that the references demand: each component is
// built after those that its wiring takes.
Ref<BaseChallengeController> BuildTournament(Ui::Node canvas, Ref<HomeScreenPanel> home)
{
    const auto properties = GameConfiguration::Get().tournamentProperties.As<TournamentProperties>();
    // Set on the shared configuration object rather than on a copy, so other code that reads these
    // settings sees the templates too.
    properties->homeButtonTemplate = BuildShowButton;
    properties->resultsButtonTemplate = BuildShowButton;

    const auto root = canvas.Child("Tournament");
    const auto activator = BuildActivatorPanel(root);
    const auto main = BuildMainPanel(root);
    const auto ended = BuildEndedPanel(root);
    const auto nickname = BuildNicknamePanel(root);
    const auto tooltip = BuildTooltip(root);

    // The pool gets a name and the function that builds a row, not a finished row, so rows are
    // made only when the machine asks for them.
    const auto machine = root.Add<TournamentMachine>({
        .tournamentTooltip = tooltip,
        .tournamentBotController = root.Add<TournamentBotController>(
            {.tournamentCsvReader = AssetLink<DataFromCSV>(TournamentBots::NamesAsset)}),
        .leaderboardEntry = {"TournamentRow", BuildLeaderboardEntry},
        .nicknameController = nickname,
    });
    // The controller's wiring needs the menu and the menu needs the controller. The menu is
    // therefore made first and receives the controller afterwards. The home panel is moved into it
    // and must not be used below.
    const auto devMenu = BuildTournamentDevMenu(std::move(home));
    const auto controller = root.Add<TournamentController>({
        .challenge =
            {
                .challengeDataManager = root.Add<TournamentDataManager>(),
                .challengeActivatorPanel = activator,
                .challengeMainPanel = main.panel,
                .challengeEndedPanel = ended,
                .devMenu = devMenu,
            },
        .tournamentMachine = machine,
    });
    // Gives the machine a board from the start. Each panel sets its own again when it shows, so
    // this one lasts only until then.
    machine->SetBoard(main.board);
    devMenu->SetController(controller);
    return controller;
}

}
