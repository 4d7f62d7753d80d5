/*
 * Builds the scene objects of the river event in code: dialogs, scrolling board, home button,
 * developer menu, footer and a page on what the player would lose. A builder typically makes nodes
 * under a given parent, then adds the component that runs them, handing it references to its
 * parts. BuildRiverAdventure joins most of these; the footer and the page have entry points of
 * their own. Order matters in two ways: siblings made later are drawn over earlier ones, and a
 * part must exist before the component that refers to it is added.
 */
#include "events/river/river_templates.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/core/challenge_templates.h"
#include "challenges/core/data_from_csv.h"
#include "challenges/widgets/circular_progress_bar.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "events/river/river_adventure_board_parts.h"
#include "events/river/river_adventure_controller.h"
#include "events/river/river_adventure_data_manager.h"
#include "events/river/river_adventure_footer.h"
#include "events/river/river_adventure_home_button.h"
#include "events/river/river_adventure_machine.h"
#include "events/river/river_adventure_mine_cart.h"
#include "events/river/river_adventure_properties.h"
#include "events/river/river_adventure_views.h"
#include "events/river/river_board_content.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "metagame/config/game_configuration.h"
#include "runtime/format.h"
#include "scenes/home/home_screen_panel.h"
#include "ui_toolkit/panels/panel_template.h"

#include <array>

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr int DevMenuRow = 8;
constexpr const char* NamesAsset = "player_names";
constexpr const char* ContentAsset = "river/board";

// The river's layout, in the content's units from its bottom centre.
constexpr int Islands = 22;
constexpr float RiverWidth = 900;
// Less than an island's height of 160, which works because neighbours stand on opposite banks: two
// islands on one bank are 280 apart, with 120 of open water between them.
constexpr float IslandStep = 140;
constexpr float FirstIslandY = 190;
constexpr float IslandX = 190;
constexpr Vector2 IslandSize = {360, 160};
constexpr float WaterTile = 850;
// The water must reach past the top island: 4 tiles of 850 give 3400, and island 21, centred at
// 3130, ends at 3210. More islands or a larger step may need more tiles.
constexpr int WaterTiles = 4;
constexpr float RiverHeight = WaterTile * WaterTiles;
// Keeps the numbers clear of islands and edge: a circle spans 384 to 444, while an island ends at
// 190 + 180 = 370 and the river at 450.
constexpr float CircleX = 414;
constexpr float CircleSize = 60;
constexpr float TokenSize = 60;
constexpr Vector2 ViewportSize = {RiverWidth, 1000};
constexpr float HeaderHeight = 84;
// The 16 is the spacing of the column in BuildBoard, so the two must change together: 1000 + 84 +
// 16 = 1100.
constexpr Vector2 BoardSize = {RiverWidth, ViewportSize.y + HeaderHeight + 16};
constexpr Vector2 BoatSize = {230, 138};
constexpr float BoatX = 205;

/// Slot 0, the player's, sits in the middle; it is made last so that it is drawn over the others.
constexpr std::array<Vector2, 8> Slots = {
    {{0, 8}, {-74, 22}, {74, 22}, {-140, 4}, {140, 4}, {-108, -22}, {108, -22}, {0, 40}}};
// Measured from the island's centre, whose lower edge is at -80, so all three points lie just
// below it in the water.
constexpr std::array<Vector2, 3> DeathPoints = {{{-120, -84}, {0, -96}, {120, -84}}};
// The x of each place in a boat. At 34 apart, six tokens of 60 overlap and span -114 to 116, about
// the boat's whole width of 230.
constexpr std::array<float, 6> Seats = {-84, -50, -16, 18, 52, 86};

Kit::Text Title()
{
    return Localized("dez_river_title", "River adventure");
}

// Gives the centre's height above the river's bottom: 190 for island 0, 1170 for island 7, 3130
// for island 21. Circles and boats use it too, which keeps them beside their island.
float IslandY(int island)
{
    return FirstIslandY + IslandStep * static_cast<float>(island);
}

// Even islands stand on the left and odd ones on the right, so island 0 is at x -190 and the goal,
// island 21, at 190.
float SideOf(int island)
{
    return island % 2 == 0 ? -1.0f : 1.0f;
}

// Gives a reference into the asset, not a copy. The colours go to the machine, the cart's rewards
// to the mine cart and the coins to the winner view.
const RiverBoardContent& Content()
{
    return *AssetLink<RiverBoardContent>(ContentAsset);
}

Ref<RiverAdventureDeathSplash> BuildSplash(Ref<SceneObject> parent)
{
    const auto root = Ui::Node(parent).Child("Splash").IgnoreLayout().Size(120, 86).Pivot(Anchor::Center).NoTaps();
    Kit::Icon(root, "river/splash").Fill();
    return root.Add<RiverAdventureDeathSplash>();
}

/// On the river only the player's token wears its name, so that a crowd stays legible; elsewhere every token does.
Ref<RiverAdventureBot> BuildToken(Ref<SceneObject> parent, bool alwaysShowName)
{
    // The layers go from back to front: ring, disc, outline, initial, name tag. The ring is 14
    // wider than the disc, so 7 of it shows all round. Initial and name start empty, and the
    // component receives both labels.
    const auto root = Ui::Node(parent).Child("Token").IgnoreLayout().Size(TokenSize).CenterAt(Anchor::Center).NoTaps();
    const auto ring = root.Image(Kit::Frames::GlossyDisc(Tone::Gold)).Size(TokenSize + 14).CenterAt(Anchor::Center);
    const auto disc = root.Image(Kit::Frames::Rounded(TokenSize / 2)).Size(TokenSize).CenterAt(Anchor::Center);
    root.Image(Kit::Frames::Outline(TokenSize / 2, 4), Kit::Palette::Navy).Size(TokenSize).CenterAt(Anchor::Center);
    const auto initial = Kit::Label(root, "", {.size = 34, .wrap = false})
                             .IgnoreLayout()
                             .Size(TokenSize)
                             .CenterAt(Anchor::Center, {0, 2});
    const auto tag = root.Image(Kit::Frames::Pill(30)).Size(104, 30).CenterAt(Anchor::Bottom, {0, -14});
    const auto name =
        Kit::Label(tag, "", {.size = 20, .outline = std::nullopt, .wrap = false}).Fill(Ui::Insets::Symmetric(6, 0));
    return root.Add<RiverAdventureBot>({
        .deathSplash = {"RiverSplash", BuildSplash},
        .myImage = disc,
        .myName = name,
        .canvasGroup = root.With<Ui::CanvasGroup>(),
        .playerRing = ring,
        .initialText = initial,
        .nameTag = tag,
        .alwaysShowName = alwaysShowName,
    });
}

/// Points without a picture of their own, where tokens sit or land.
std::vector<Ref<SceneObject>> Points(Ui::Node parent, std::string_view name, std::span<const Vector2> places)
{
    std::vector<Ref<SceneObject>> points;
    for (std::size_t index = 0; index < places.size(); ++index)
        points.push_back(
            parent.Child(Format("{0}{1}", name, index)).IgnoreLayout().Size(0).CenterAt(Anchor::Center, places[index]));
    return points;
}

// The picture is a child of the root, so animating it carries the chest and flag along but leaves
// the slots and fall points, which hang on the root, where they are.
Ref<RiverAdventureIsland> BuildIsland(Ui::Node river, int index)
{
    const float side = SideOf(index);
    const auto root = river.Child(Format("Island{0}", index))
                          .IgnoreLayout()
                          .Size(IslandSize)
                          .CenterAt(Anchor::Bottom, {side * IslandX, IslandY(index)});
    const auto picture = root.Child("Picture").IgnoreLayout().Size(IslandSize).CenterAt(Anchor::Center);
    Kit::Icon(picture, index == Islands - 1 ? "river/island_goal" : "river/island").Fill();
    Ref<SceneObject> chest;
    // These are the islands for which BuildBoard makes boats, so the numbers must change in both
    // places. The chest lies towards the bank: at x 120 on island 7 and -120 on island 14. On
    // other islands the reference stays empty.
    if (index == 7 || index == 14)
        chest = Kit::Icon(picture, "icons/level_chest", 84).CenterAt(Anchor::Center, {side * 120, 40});
    if (index == Islands - 1)
        Kit::Icon(picture, "car_race/flag", 110).CenterAt(Anchor::Center, {-side * 130, 70});
    // Made in reverse, so that slot 0 lies on top.
    std::vector<Ref<SceneObject>> slots(Slots.size());
    // The test lowers the index before each pass, so the body sees 7 down to 0 and no wrapped
    // unsigned value. Storing by slot number keeps the list in order although the nodes are made
    // backwards.
    for (std::size_t slot = Slots.size(); slot-- > 0;)
        slots[slot] = root.Child(Format("Slot{0}", slot)).IgnoreLayout().Size(0).CenterAt(Anchor::Center, Slots[slot]);
    return root.Add<RiverAdventureIsland>({
        .islandObject = root,
        .listOfPositions = slots,
        .islandDeathPoints = Points(root, "Fall", DeathPoints),
        .anim = picture,
        .chest = chest,
    });
}

// A face of 48 lies on a shadow of 60 and is raised by 3, so 9 of the shadow shows below it and 3
// above. The component gets a face and a shadow colour for each state, gold for reached and calm
// for unreached.
Ref<RiverAdventureTierCircle> BuildCircle(Ui::Node river, int index)
{
    const float side = SideOf(index);
    const auto shadow = river.Image(Kit::Frames::Rounded(CircleSize / 2))
                            .Named(Format("Circle{0}", index))
                            .IgnoreLayout()
                            .Size(CircleSize)
                            .CenterAt(Anchor::Bottom, {side * CircleX, IslandY(index) + 4});
    const auto main =
        shadow.Image(Kit::Frames::Rounded(CircleSize / 2 - 6)).Size(CircleSize - 12).CenterAt(Anchor::Center, {0, 3});
    Kit::Label(main, ToText(index), {.size = 30, .wrap = false}).Fill();
    const Kit::Shades reached = Kit::ShadesOf(Tone::Gold);
    const Kit::Shades unreached = Kit::ShadesOf(Tone::Calm);
    return shadow.Add<RiverAdventureTierCircle>({
        .mainImage = main,
        .shadowImage = shadow,
        .unReachedColor = unreached.edge,
        .unReachedColorShadow = unreached.bottom,
        .reachedColor = reached.edge,
        .reachedColorShadow = reached.bottom,
    });
}

// Only the inner node carries the picture and the seats, so they travel together while the root
// and the end point stay still. The component takes the boat as an island too, with seats for
// positions and no fall points.
Ref<RiverAdventureMovingBoat> BuildBoat(Ui::Node river, int island)
{
    // The boat waits on the other bank from its island, and sails off that way.
    const float side = -SideOf(island);
    const auto root = river.Child(Format("Boat{0}", island))
                          .IgnoreLayout()
                          .Size(BoatSize)
                          .CenterAt(Anchor::Bottom, {side * BoatX, IslandY(island)});
    const auto moving = root.Child("Moving").IgnoreLayout().Size(BoatSize).CenterAt(Anchor::Center);
    Kit::Icon(moving, "river/boat").Fill();
    std::vector<Vector2> seats;
    for (const float x : Seats)
        seats.push_back({x, -10});
    // Far enough to leave the river: the boat starts 205 from the middle, and 640 more puts its
    // centre at 845 and its near edge at 730, beyond the bank at 450.
    const auto end = root.Child("BoatEnd").IgnoreLayout().Size(0).CenterAt(Anchor::Center, {side * 640, 30});
    return root.Add<RiverAdventureMovingBoat>({
        .island = {.islandObject = root, .listOfPositions = Points(moving, "Seat", seats), .islandDeathPoints = {}},
        .boatEndPoint = end,
        .boatToMove = moving,
    });
}

Ref<Ui::CanvasGroup> BuildCoin(Ref<SceneObject> parent)
{
    const auto coin = Kit::Icon(Ui::Node(parent), "icons/coin", 70).IgnoreLayout().CenterAt(Anchor::Center).NoTaps();
    return coin.With<Ui::CanvasGroup>();
}

/// Beside the start, below the first island on its bank. It scrolls with the river, so that no island, token or boat
/// further up ever passes under it.
void BuildMineCart(Ui::Node river)
{
    constexpr Vector2 CartSize = {140, 116};
    // Level with the first island, under the second and inside the bank's numbers.
    constexpr Vector2 Shown = {IslandX + 110, FirstIslandY - 5};
    // The shown place comes to x 300, y 185. The cart then spans 230 to 370 across, short of the
    // numbers at 384, and reaches up to 243, just below the second island, which begins at 250.
    const auto shown = river.Child("CartShown").IgnoreLayout().Size(0).CenterAt(Anchor::Bottom, Shown);
    // The centre is at 450 + 140 = 590, so the cart's near edge at 520 is past the river's side,
    // where the frame clips it.
    const auto hidden = river.Child("CartHidden")
                            .IgnoreLayout()
                            .Size(0)
                            .CenterAt(Anchor::Bottom, {RiverWidth / 2 + CartSize.x, Shown.y});
    const auto button = Kit::BareButton(river, "RiverMineCart", CartSize);
    button.IgnoreLayout().CenterAt(Anchor::Bottom, Shown);
    Kit::Icon(button.face, "river/mine_cart").Fill();
    river.Add<RiverAdventureMineCart>({
        .coinTemplate = {"RiverCoin", BuildCoin},
        .shownPosition = shown,
        .hidePosition = hidden,
        .myButton = button,
        .mineCart = button,
        .newListRewards = Content().mineCartRewards,
    });
}

struct BoardParts
{
    Ref<RiverAdventureBoard> board;
    Ref<RiverAdventureMachine> machine;
};

// The winner view must exist already, since the machine holds it. The info button sits among the
// board's counters but is wired by the main panel, so it goes back to the caller through the
// reference.
BoardParts BuildBoard(Ui::Node parent, const Ref<RiverAdventureViewWinner>& winner, Ref<Ui::Button>& infoButton)
{
    const auto root = parent.Child("RiverBoard").IgnoreLayout().Size(BoardSize).CenterAt(Anchor::Center);
    const auto column = root.Column({.spacing = 16}).Fill();
    const auto counters = column.Row({.spacing = 24}).Height(HeaderHeight);
    const auto level = Kit::Pill(counters, "", {.icon = "river/paddle", .size = {340, 76}});
    const auto players = Kit::Pill(counters, "", {.icon = "icons/profile", .size = {380, 76}});
    infoButton = Kit::RoundButton(counters, "RiverInfo", Tone::Calm, "icons/info", 84);

    const auto frame = column.Child("RiverFrame").Size(ViewportSize).Clipped();
    const auto scroller = frame.ScrollColumn();
    scroller.view.Fill().Clipped();
    const auto river = scroller.content.Child("River").Size(RiverWidth, RiverHeight);
    // Each tile is 2 taller than its step of 850, so it overlaps the one above and leaves no seam.
    for (int tile = 0; tile < WaterTiles; ++tile)
        river.Image(Sprite::Load("river/water"))
            .IgnoreLayout()
            .Size(RiverWidth, WaterTile + 2)
            .At(Anchor::Bottom, {0, WaterTile * static_cast<float>(tile)})
            .Pivot(Anchor::Bottom)
            .NoTaps();

    std::vector<Ref<RiverAdventureTierCircle>> circles;
    std::vector<Ref<RiverAdventureIsland>> islands;
    for (int index = 0; index < Islands; ++index)
        circles.push_back(BuildCircle(river, index));
    const auto boat7 = BuildBoat(river, 7);
    const auto boat14 = BuildBoat(river, 14);
    // From the top down, so that a lower island's tokens stand in front of the one above.
    islands.resize(Islands);
    // Filled by index, as the islands are made from 21 down to 0 while the list must run upwards
    // like that of the circles.
    for (int index = Islands; index-- > 0;)
        islands[index] = BuildIsland(river, index);

    // Takes a fraction because a section's middle can fall between islands: 0 to 6, 7 to 13 and 14
    // to 21 have their middles at 3, 10 and 17.5. For the last, y is 190 + 140 * 17.5 = 2640; a
    // viewport of 1000 centred there spans 2140 to 3140 and takes in the centres of islands 14
    // (2150) and 21 (3130).
    const auto anchor = [&](std::string name, float island) {
        return river.Child(std::move(name))
            .IgnoreLayout()
            .Size(10)
            .CenterAt(Anchor::Bottom, {0, FirstIslandY + IslandStep * island});
    };
    BuildMineCart(river);
    // Made after the scroller in the same frame, so once shown it lies over the river and takes
    // its taps. It starts hidden to leave the river usable.
    const auto blocker = frame.Child("RiverBlocker").Fill().TakeTaps().Hidden();
    const auto scroll = root.Add<RiverAdventureScroll>({
        .blocker = blocker,
        .scrollRect = scroller.view->Get<Ui::ScrollView>(),
        .startingIsland = anchor("StartingSection", 3),
        .checkpoint1 = anchor("Checkpoint1Section", 10),
        .checkpoint2 = anchor("Checkpoint2Section", 17.5f),
    });
    const auto header = root.Add<RiverAdventureHeader>({.levelText = level.label, .playerText = players.label});
    // The token template is a lambda because BuildToken needs a second argument. The bots' names
    // are the columns of the asset's first record, so the asset needs at least one record.
    const auto machine = root.Add<RiverAdventureMachine>({
        .winnerView = winner,
        .adventureScroll = scroll,
        .header = header,
        .riverBotTemplate = {"RiverToken", [](Ref<SceneObject> parent) { return BuildToken(parent, false); }},
        .boat7 = boat7,
        .boat14 = boat14,
        .islands = islands,
        .tierCircles = circles,
        .botColors = Content().botColors,
        .botNames = AssetLink<DataFromCSV>(NamesAsset)->dataList.at(0).columns,
    });
    return {root.Add<RiverAdventureBoard>(machine), machine};
}

// The button must go into the dialog's parts before the component receives them. Its label is
// looked up among its children, as the helper returns just the button.
Ref<ChallengeActivatorPanel> BuildActivator(Ui::Node parent)
{
    auto dialog = ChallengeDialog(parent, "RiverActivator", Title());
    const auto well = Kit::WellRow(dialog.body);
    Kit::Glow(well, 560);
    Kit::Icon(well, "river/island_goal", 260);
    Kit::Icon(well, "river/boat", 220);
    const auto under =
        Kit::Label(dialog.body, "", {.size = 42, .color = Kit::Palette::Ink, .outline = std::nullopt}).Size(840, 170);
    const auto start = ChallengeContinueButton(dialog.body, "RiverStart");
    dialog.parts.continueButton = start;
    return dialog.root.Add<RiverAdventureViewActivator>({
        .panel = dialog.parts,
        .startLabel = Ui::Node(start)->GetInChildren<Ui::Label>(),
        .levelLabelUnder = under,
    });
}

Kit::DialogParts PlainDialog(Ui::Node parent, std::string name, const Kit::Text& title)
{
    return Kit::Dialog(parent, std::move(name), title, {.tone = Tone::Event});
}

Ref<RiverAdventureViewInfo> BuildInfo(Ui::Node parent)
{
    const auto dialog = PlainDialog(parent, "RiverInfoPanel", Localized("dez_river_info_title", "How to play"));
    struct Line
    {
        const char* art;
        const char* key;
        const char* text;
    };
    // The numbers here are plain text: 7 and 14 must match the checkpoints in BuildIsland and
    // BuildBoard, and 21 the last island, Islands - 1. The 1000 coins do not follow the content
    // asset either.
    const std::array<Line, 4> lines = {{
        {"river/island", "dez_river_info_1", "Win a level on your first try to hop to the next island."},
        {"river/splash", "dez_river_info_2", "Lose a level and you fall into the river."},
        {"river/boat", "dez_river_info_3", "At islands 7 and 14, take the prize and leave on the boat, or go on."},
        {"icons/coin", "dez_river_info_4", "Reach island 21 to share 1000 coins with the other winners!"},
    }};
    std::vector<Ref<Ui::CanvasGroup>> items;
    for (const Line& line : lines)
    {
        const auto row = Kit::WellRow(dialog.body).Named("RiverRule");
        Kit::Icon(row, line.art, 110);
        Kit::Label(row, Localized(line.key, line.text),
                   {.size = 38, .color = Kit::Palette::Ink, .outline = std::nullopt, .align = TextAlign::Left})
            .Size(640, 120);
        items.push_back(row.With<Ui::CanvasGroup>());
    }
    const auto ok = Kit::Button(dialog.body, "RiverInfoOk", Tone::Go, Localized("dez_river_got_it", "Got it!"));
    return dialog.root.Add<RiverAdventureViewInfo>({
        .panel = DialogPanel(dialog),
        .closeButton = ok,
        .listOfItems = items,
    });
}

Ref<RiverAdventureViewRetry> BuildRetry(Ui::Node parent)
{
    const auto dialog = PlainDialog(parent, "RiverRetryPanel", Title());
    const auto well = Kit::WellRow(dialog.body);
    Kit::Icon(well, "river/boat", 220);
    Kit::Body(dialog.body, Localized("dez_river_next_adventure", "Your next adventure starts in"));
    const auto timer = Kit::Pill(dialog.body, "", {.icon = "icons/stopwatch", .size = {360, 84}});
    const auto ok = Kit::Button(dialog.body, "RiverRetryOk", Tone::Go, Localized("dez_river_ok", "OK"));
    const auto close = Ui::Node(ok);
    // The card's cross and the button both close it.
    if (dialog.close)
        Ui::Node(dialog.close).Hidden();
    return dialog.root.Add<RiverAdventureViewRetry>({
        .panel = DialogPanel(dialog),
        .closeButton = close,
        .timerText = timer.label,
    });
}

Ref<RiverAdventureViewCheckpoint> BuildCheckpoint(Ui::Node parent)
{
    const auto dialog = PlainDialog(parent, "RiverCheckpoint", Localized("dez_river_checkpoint", "Checkpoint!"));
    // The player has to choose here, so the cross is hidden and the two buttons below remain. A
    // dialog may come without a cross, hence the test.
    if (dialog.close)
        Ui::Node(dialog.close).Hidden();
    const auto timer = Kit::Pill(dialog.body, "", {.icon = "icons/stopwatch", .size = {320, 76}});
    Kit::Body(dialog.body, Localized("dez_river_checkpoint_text",
                                     "Take this prize and leave on the boat, or keep going for the grand prize!"));
    const auto rewards = Kit::WellRow(dialog.body).Named("RiverCheckpointRewards").Height(200);
    const auto buttons = dialog.body.Row({.spacing = 30});
    const auto leave = Kit::Button(buttons, "RiverLeave", Tone::Gold, Localized("dez_river_leave", "TAKE PRIZE"),
                                   {.size = Kit::ButtonSize::Small});
    const auto stay = Kit::Button(buttons, "RiverStay", Tone::Go, Localized("dez_river_stay", "KEEP GOING"),
                                  {.size = Kit::ButtonSize::Small});
    return dialog.root.Add<RiverAdventureViewCheckpoint>({
        .panel = DialogPanel(dialog),
        .timerText = timer.label,
        .stayButton = stay,
        .quitButton = leave,
        .rewardsHolder = rewards,
    });
}

Ref<RiverAdventureViewWinner> BuildWinner(Ui::Node parent)
{
    const auto dialog = PlainDialog(parent, "RiverWinner", Localized("dez_river_winner", "You made it!"));
    if (dialog.close)
        Ui::Node(dialog.close).Hidden();
    const auto well = Kit::WellRow(dialog.body);
    Kit::Glow(well, 420);
    // A token is 60 wide whatever its parent's size, so it is enlarged by scaling the parent: 60 *
    // 1.8 = 108.
    const auto player = BuildToken(well.Child("PlayerPlace").Size(150).Scale(1.8f), true);
    const auto prize = dialog.body.Row({.spacing = 14});
    Kit::Icon(prize, "icons/coin", 96);
    const auto coins = Kit::Label(prize, "", {.size = 72, .wrap = false}).Size(220, 100);
    const auto share =
        Kit::Label(dialog.body, "", {.size = 36, .color = Kit::Palette::Ink, .outline = std::nullopt}).Size(840, 110);
    // Six cells of 120 with five gaps of 8 make a row 760 wide. The template below wraps each
    // token in a node of 110, because the token itself ignores layout and could not take a cell.
    const auto holder = dialog.body.Grid({.cell = {120, 110}, .spacing = {8, 8}, .columns = 6}).Named("RiverWinners");
    const auto claim = Kit::Button(dialog.body, "RiverClaim", Tone::Go, Localized("dez_race_claim", "CLAIM"));
    return dialog.root.Add<RiverAdventureViewWinner>({
        .panel = DialogPanel(dialog),
        .closeButton = claim,
        .coinsText = coins,
        .shareAmountText = share,
        .tokenHolder = holder,
        .playerToken = player,
        .playerTokenTemplate = {"RiverWinnerToken",
                                [](Ref<SceneObject> parent) {
                                    const auto token = BuildToken(Ui::Node(parent).Child("Winner").Size(110), true);
                                    return token;
                                }},
        .coinsReward = Content().coinsReward,
    });
}

struct RiverPanelParts
{
    ChallengeDialogParts dialog;
    Ui::Node text;
    Ui::Node place;
};

// Serves both the running race and the ended one. The place has the board's size, so the one board
// fits either panel, and the layout keeps room for it while the place is empty.
RiverPanelParts BuildRiverPanel(Ui::Node parent, std::string name)
{
    auto dialog = ChallengeDialog(parent, std::move(name), Title());
    const auto text =
        Kit::Label(dialog.body, "", {.size = 38, .color = Kit::Palette::Ink, .outline = std::nullopt}).Size(880, 100);
    const auto place = dialog.body.Child("BoardPlace").Size(BoardSize);
    return {dialog, text, place};
}

Ref<ChallengeShowButton> BuildRiverButton(Ui::Node parent)
{
    const auto frame = ChallengeButtonFrame(parent, "RiverButton", Tone::Calm, "river/paddle");
    const Ui::Node button = frame.parts.openButton;
    Ui::Node(frame.parts.buttonIcon).Hidden();
    // The ring takes the place of the disc, and the paddle sits in it.
    const auto ring = BuildCircularProgressBar(button, 176, Kit::ShadesOf(Tone::Gold).top);
    Ui::Node(ring).IgnoreLayout().CenterAt(Anchor::Center).NoTaps();
    const auto paddle = Kit::Icon(Ui::Node(ring), "river/paddle", 120).CenterAt(Anchor::Center, {0, 4});
    const auto attention = Kit::Badge(button, "!", Tone::Danger, 56).Hidden();
    const auto start = frame.root.Child("FlightStart").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {170, 10});
    // The frame's own icon is hidden, not removed. The paddle replaces it in this copy of the
    // parts, so code that works on the button's icon reaches the visible one.
    ChallengeShowButton::Parts parts = frame.parts;
    parts.buttonIcon = Ref<Ui::Image>(paddle->Get<Ui::Image>());
    const auto end = frame.root.Child("FlightEnd").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {0, 10});
    return frame.root.Add<RiverAdventureHomeButton>({
        .button = parts,
        .startTarget = start,
        .endTarget = end,
        .attentionIcon = attention,
        .circularProgressBar = ring,
        .collectedItemAnimation = BuildCollectedItemAnimation(frame.root),
        .timings = {},
        .collectableImage = Sprite::Load("river/paddle"),
    });
}

// Captions and wiring names differ: the button that says "Lose the race" goes in as minus1, and
// "+1" as getABall. Follow the wiring when tracing what a button does.
Ref<RiverAdventureDevMenu> BuildDevMenu(Ui::Node parent)
{
    namespace Plain = Kit::Plain;
    const auto menu = DevMenuFrame(parent, "RiverDevMenu", "River adventure", {"River", DevMenuRow});
    const auto points = Plain::Row(Plain::Section(menu.body, "Islands"));
    return menu.root.Add<RiverAdventureDevMenu>({
        .menu = menu.wiring,
        .getABall = Plain::Button(points, "RiverPointPlus", "+1"),
        .forwardNoAnimation = Plain::Button(points, "RiverPointJump", "+1 at once"),
        .minus1 = Plain::Button(menu.body, "RiverShowEnded", "Lose the race"),
        .reset = Plain::Button(menu.body, "ResetRiver", "Reset the week", Tone::Danger),
    });
}

}

// The steps are ordered by what refers to what: the winner view before the board, the board before
// the two panels that show it, and the controller last, as it takes them all. Dialogs made after
// the panels are also drawn over them.
Ref<BaseChallengeController> BuildRiverAdventure(Ui::Node canvas, Ref<HomeScreenPanel> home)
{
    const auto properties = GameConfiguration::Get().riverProperties.As<RiverAdventureProperties>();
    properties->homeButtonTemplate = BuildRiverButton;
    properties->resultsButtonTemplate = BuildRiverButton;

    const auto root = canvas.Child("RiverAdventure");
    const auto activator = BuildActivator(root);
    const RiverPanelParts main = BuildRiverPanel(root, "RiverPanel");
    RiverPanelParts ended = BuildRiverPanel(root, "RiverEnded");
    // Taken before the next assignment empties the field. The ended view gets this label as its
    // own timer text, while the common parts have none left to count down in.
    const Ref<Ui::Label> endedTimer = ended.dialog.parts.timeRemainingText;
    // Its countdown says that the race is over, and does not count.
    ended.dialog.parts.timeRemainingText = {};
    const auto tapToClose =
        Kit::LinkButton(ended.dialog.footer, "RiverEndedContinue",
                        Localized("dez_rewards_tap_to_continue", "Tap to continue"), Color::White());
    const auto info = BuildInfo(root);
    const auto retry = BuildRetry(root);
    const auto checkpoint = BuildCheckpoint(root);
    const auto winner = BuildWinner(root);

    Ref<Ui::Button> infoButton;
    const BoardParts board = BuildBoard(main.place, winner, infoButton);
    const auto mainPanel = main.dialog.root.Add<RiverAdventureViewMain>({
        .panel = main.dialog.parts,
        .board = board.board,
        .boardPlace = main.place,
        .infoButton = infoButton,
        .descriptionText = main.text,
    });
    // Gets the same board object as the main panel, with a place of its own. The board is built
    // inside the main panel's place; there is no second one for the ended race.
    const auto endedPanel = ended.dialog.root.Add<RiverAdventureViewEnded>({
        .panel = ended.dialog.parts,
        .board = board.board,
        .boardPlace = ended.place,
        .timerText = endedTimer,
        .lossDescriptionText = ended.text,
        .wholeScreenEnded = tapToClose,
    });
    // The developer menu is made under the home panel and not under this root. The reference is
    // moved because this is its last use.
    return root.Add<RiverAdventureController>({
        .challenge =
            {
                .challengeDataManager = root.Add<RiverAdventureDataManager>(),
                .challengeActivatorPanel = activator,
                .challengeMainPanel = mainPanel,
                .challengeEndedPanel = endedPanel,
                .devMenu = BuildDevMenu(std::move(home)),
            },
        .machine = board.machine,
        .retryView = retry,
        .infoView = info,
        .winnerView = winner,
        .checkpointView = checkpoint,
    });
}

// The whole strip is one button with a scroller inside its face. The view is inset by 8 and takes
// no taps, so that they reach the button. Its content holds an invitation as large as the view,
// 844 by 164, and the row of islands.
Ref<RiverAdventureFooter> BuildRiverAdventureFooter(Ui::Node parent)
{
    constexpr Vector2 FooterSize = {860, 180};
    constexpr float IslandWidth = 122;
    const auto root = parent.Child("RiverFooter").Size(FooterSize);
    const auto button = Kit::BareButton(root, "RiverFooterButton", FooterSize);
    button.At(Anchor::Center);
    button.face.Image(Kit::Frames::Well(Kit::ShadesOf(Tone::Calm).top)).Fill();
    const auto scroller = button.face.ScrollRow();
    scroller.view.Fill(8).Clipped().NoTaps();
    const auto pending = scroller.content.Child("Pending").Size(FooterSize.x - 16, FooterSize.y - 16);
    Kit::Icon(pending, "river/boat", 150).CenterAt(Anchor::Left, {110, 0});
    Kit::Label(pending, Localized("dez_river_footer_join", "Join the adventure!"),
               {.size = 42, .color = Kit::Palette::Navy, .outline = std::nullopt})
        .IgnoreLayout()
        .Size(340, 80)
        .CenterAt(Anchor::Center, {10, 0});
    Kit::Tag(pending, Localized("dez_race_start", "START"), Tone::Go, 76)
        .IgnoreLayout()
        .CenterAt(Anchor::Right, {-110, 0});

    std::vector<Ref<RiverAdventureFooterIsland>> islands;
    const auto row = scroller.content.Row({.spacing = 0}).Named("FooterIslands");
    for (int index = 0; index < Islands; ++index)
    {
        const auto place = row.Child(Format("FooterIsland{0}", index)).Size(IslandWidth, FooterSize.y - 16);
        const auto image =
            place.Image(Sprite::Load("river/footer_island")).Size(116, 58).CenterAt(Anchor::Center, {0, -30});
        Kit::Label(place, ToText(index), {.size = 26, .wrap = false})
            .IgnoreLayout()
            .Size(60, 34)
            .CenterAt(Anchor::Bottom, {0, 14});
        const auto spawn = place.Child("Spawn").IgnoreLayout().Size(0).CenterAt(Anchor::Center, {0, -6});
        islands.push_back(place.Add<RiverAdventureFooterIsland>({
            .islandImage = image,
            .normalSprite = Sprite::Load("river/footer_island"),
            .brokenSprite = Sprite::Load("river/footer_island_broken"),
            .spawnPoint = spawn,
        }));
    }
    // Finds the middle of a run of islands in the row. The added half leads from a cell's left
    // edge to its centre: islands 0 to 6 give 122 * 3.5 = 427, 7 to 13 give 1281 and 14 to 21 give
    // 2196. This holds only while the row's spacing is 0.
    const auto page = [&](std::string name, int from, int to) {
        const float middle = IslandWidth * (static_cast<float>(from + to) / 2 + 0.5f);
        return row.Child(std::move(name)).IgnoreLayout().Size(10).At(Anchor::Left, {middle, 0});
    };
    const auto scroll = root.Add<RiverAdventureFooterScroll>({
        .scrollRect = scroller.view->Get<Ui::ScrollView>(),
        .pending = pending,
        .page1 = page("Page1", 0, 6),
        .page2 = page("Page2", 7, 13),
        .page3 = page("Page3", 14, 21),
    });
    // The token is made on the first island, so the list has to be filled by now. The footer
    // itself starts hidden.
    const auto token = BuildToken(islands[0]->Owner(), false);
    return root.Hidden().Add<RiverAdventureFooter>({
        .botToken = token,
        .masterParent = root,
        .buttonDependingOnState = button,
        .scroller = scroll,
        .listOfIslands = islands,
    });
}

// Text and pictures are fixed here, and the component is added without any parts, so changing the
// contents needs no rewiring.
Ref<RiverAdventureWhatYouLose> BuildRiverAdventurePage(Ui::Node parent)
{
    const auto page = parent.Child("RiverPage");
    const auto column = page.Column({.spacing = 10}).Fill();
    Kit::Body(column, Localized("dez_river_page", "Your river adventure ends"));
    const auto row = column.Row({.spacing = 20});
    Kit::Icon(row, "river/island_goal", 170);
    Kit::Icon(row, "river/boat", 150);
    return page.Add<RiverAdventureWhatYouLose>();
}

}
