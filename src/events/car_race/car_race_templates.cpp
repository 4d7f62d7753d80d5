/*
 * Builds the scene nodes of the car race and wires its components to them. BuildCarRace assembles
 * the activator, the main and the ended panel, the one track that both race panels share, the dev
 * menu and the controller; BuildCarRaceFooter and BuildCarRacePage build two further pieces on
 * their own. The helpers above them return nodes or components for the next step to wire, so the
 * order of building follows from who needs whom: a panel's body, then the track in it, then the
 * panel's component.
 */
#include "events/car_race/car_race_templates.h"

#include "challenges/core/challenge_dev_menu_template.h"
#include "challenges/core/challenge_templates.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/ui/image.h"
#include "events/car_race/car_race_car_bot.h"
#include "events/car_race/car_race_car_bot_debug_tooltip.h"
#include "events/car_race/car_race_controller.h"
#include "events/car_race/car_race_data_manager.h"
#include "events/car_race/car_race_footer.h"
#include "events/car_race/car_race_home_button.h"
#include "events/car_race/car_race_machine.h"
#include "events/car_race/car_race_properties.h"
#include "events/car_race/car_race_reward_banner.h"
#include "events/car_race/car_race_reward_tooltip.h"
#include "events/car_race/car_race_views.h"
#include "kit/kit.h"
#include "kit/plain.h"
#include "metagame/config/game_configuration.h"
#include "scenes/home/home_screen_panel.h"

#include <array>

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr int DevMenuRow = 6;
// The player and four rivals. The car art, the track and the footer's entrants all count by this
// number, and CarRaceMachine cannot place more entries than there are lanes.
constexpr int Lanes = 5;
/// The player's car first.
constexpr std::array<const char*, Lanes> CarArt = {"car_race/car_red", "car_race/car_blue", "car_race/car_yellow",
                                                   "car_race/car_purple", "car_race/car_green"};
// Positions on the road count from its centre, so it reaches from -320 to 320.
constexpr Vector2 RoadSize = {640, 100};
constexpr Vector2 CarSize = {150, 84};
constexpr float WheelSize = 30;
// Measured for a car of CarSize; BuildCar scales it and mirrors x for the other wheel.
constexpr Vector2 WheelOffset = {44, -25};
/// Of the car's centre on the road.
constexpr float StartX = -245;
// The centre of the line itself, not of a car. A car is 75 wide on each side of its centre, so at
// StartX its left edge is at -320, the very end of the road. At FinishX, 182, its right edge is at
// 257, just over the line, and at WinX, 260, it is at 335, past the road's end.
constexpr float FinishLineX = 250;
constexpr float FinishX = FinishLineX - 68;
constexpr float WinX = FinishLineX + 10;

Kit::Text Title()
{
    return Localized("dez_race_title", "Car race");
}

// The wheels are listed apart from the body because the lane and the footer wire them separately;
// the activator, whose car is only a picture, drops the result.
struct CarParts
{
    Ui::Node root;
    std::vector<Ref<SceneObject>> wheels;
};

// Draws a car of any size in the middle of its parent; the caller moves the root if it belongs
// elsewhere. The car ignores the parent's layout, which would otherwise place it.
CarParts BuildCar(Ui::Node parent, const char* art, Vector2 size)
{
    const auto car = parent.Child("Car").IgnoreLayout().Size(size).CenterAt(Anchor::Center);
    Kit::Icon(car, art).Fill().NoTaps();
    // Taken from the width alone, so a size should keep the proportions of CarSize. The
    // activator's width of 300 gives 2: wheels of 60, set 88 to either side and 50 below the
    // centre.
    const float scale = size.x / CarSize.x;
    std::vector<Ref<SceneObject>> wheels;
    for (const float side : {-1.0f, 1.0f})
        wheels.push_back(Kit::Icon(car, "car_race/wheel", WheelSize * scale)
                             .CenterAt(Anchor::Center, {side * WheelOffset.x * scale, WheelOffset.y * scale})
                             .NoTaps());
    return {car, wheels};
}

// The panel with a rival's schedule. A single one is built for the whole track and handed to every
// lane, and it starts without text.
Ref<CarRaceCarBotDebugTooltip> BuildSchedule(Ui::Node track)
{
    const auto root = track.Child("CarSchedule").IgnoreLayout().Size(520, 720).CenterAt(Anchor::Center).NoTaps();
    root.Image(Kit::Frames::Rounded(24)).Fill().Get<Ui::Image>()->SetColor(Kit::Palette::Navy.WithAlpha(0.94f));
    const auto column = root.Column({.spacing = 2, .padding = Ui::Insets::Symmetric(16, 14)}).Fill();
    const auto difficulty = Kit::Label(column, "", {.size = 30, .wrap = false}).Size(480, 44);
    const auto lines = column.Column({.spacing = 0});
    // Handed over as a function and not called here, so the number of lines is left to the
    // tooltip, which can make them under the holder above.
    const auto line = [](Ui::Node parent) -> Ref<Ui::Label> {
        return Kit::Label(parent, "", {.size = 24, .outline = std::nullopt, .wrap = false}).Size(480, 34);
    };
    return root.Add<CarRaceCarBotDebugTooltip>({.difficultyText = difficulty, .textHolder = lines, .debugText = line});
}

// Builds one row: name and score on the left, the road with its car on the right. The lane's
// number picks the car's art and goes into the object names, and lane 0 is the player's.
Ref<CarRaceCarBot> BuildLane(Ui::Node lanes, int lane, const Ref<CarRaceCarBotDebugTooltip>& schedule)
{
    const auto root = lanes.Row({.spacing = 14}).Named("Car" + ToText(lane)).Height(RoadSize.y + 6);
    const auto info = root.Child("Info").Size(170, RoadSize.y).Column({.spacing = 2});
    const auto name = Kit::Label(info, "", {.size = 34, .wrap = false}).Size(170, 46);
    const auto score = Kit::Pill(info, "0", {.size = {110, 44}});
    const auto road = root.Child("Road").Size(RoadSize);
    Kit::Icon(road, "car_race/lane").Fill();
    Kit::Icon(road, "car_race/finish").Size(28, 98).CenterAt(Anchor::Center, {FinishLineX, 0});
    const CarParts car = BuildCar(road, CarArt.at(lane), CarSize);
    // Overrides the centring done by BuildCar and puts the car at the start.
    car.root.CenterAt(Anchor::Center, {StartX, 4});
    // A child of the car, so the place to press travels along with it.
    const auto carButton = Kit::BareButton(car.root, "RaceCar" + ToText(lane), CarSize);
    carButton.At(Anchor::Center);
    // A bare point without size on the finish line; only its position matters.
    const auto token = road.Child("Token").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {FinishLineX, 0});
    return root.Add<CarRaceCarBot>({
        .carBotButton = carButton,
        .debugTooltip = schedule,
        .nameLabel = name,
        .scoreabel = score.label,
        .carTransform = car.root,
        .wheels = car.wheels,
        .winToken = token,
        .startX = StartX,
        .finishX = FinishX,
        .winX = WinX,
    });
}

// The banner starts hidden and in the rival's look, the same that Reset gives it. Text, sprite and
// the claim parts are set by SetSpecs for each winner, so what they hold here is never the final
// state.
Ref<CarRaceRewardBanner> BuildBanner(Ui::Node track)
{
    const auto root = track.Child("WinnerBanner").IgnoreLayout().Size(560, 130).At(Anchor::Right).Hidden();
    const auto image = root.Image(Kit::Frames::Glossy(Tone::Danger)).Fill();
    const auto row = root.Row({.spacing = 16, .padding = Ui::Insets::Symmetric(24, 0)}).Fill();
    const auto badge = Kit::Icon(row, "badges/medal_gold", 96);
    // SetSpecs looks this group up on the badge to fade it in.
    badge.With<Ui::CanvasGroup>();
    const auto text = Kit::Label(row, "", {.size = 46, .wrap = false}).Grow();
    const auto claimState = row.Child("Prize").Size(100);
    Kit::Icon(claimState, "icons/level_chest", 100).CenterAt(Anchor::Center);
    const auto claim = Kit::Button(root, "ClaimRace", Tone::Gold, Localized("dez_race_claim", "CLAIM"),
                                   {.size = Kit::ButtonSize::Small});
    // Hangs from the banner's lower edge, outside the row. As a child of the root it still slides
    // in with the banner.
    claim.IgnoreLayout().CenterAt(Anchor::Bottom, {0, -44});
    const auto confetti = Kit::ConfettiBurst(root).Hidden();
    return root.Add<CarRaceRewardBanner>({
        .claimState = claimState,
        .playerSprite = Kit::Frames::Glossy(Tone::Go),
        .enemySprite = Kit::Frames::Glossy(Tone::Danger),
        .myImage = image,
        .myText = text,
        .claimButton = claim,
        .firstPlace = badge,
        .confetti = confetti,
    });
}

Ref<CarRaceRaceTrack> BuildTrack(Ui::Node parent)
{
    // The size just holds the lanes: five rows of 106 and four gaps of 10 make 570 of the 580 in
    // height, and 170 + 14 + 640 make 824 of the 840 in width. Another lane or a wider road needs
    // a larger track, and the track places in BuildRacePanel along with it.
    const auto root = parent.Child("RaceTrack").IgnoreLayout().Size(840, 580).CenterAt(Anchor::Center);
    const auto lanes = root.Column({.spacing = 10}).Fill();
    // The crown and the banner are added after the lanes' column, so they lie over the cars
    // although the cars are built last.
    const auto leader = Kit::Icon(root, "icons/crown", 70).IgnoreLayout().CenterAt(Anchor::Center).NoTaps();
    const auto banner = BuildBanner(root);
    // Over the lanes, which are filled in after it.
    const auto schedule = BuildSchedule(root);
    std::vector<Ref<CarRaceCarBot>> cars;
    for (int lane = 0; lane < Lanes; ++lane)
        cars.push_back(BuildLane(lanes, lane, schedule));
    // The cars go in by lane number, which keeps the player's first as the machine requires.
    const auto machine = root.Add<CarRaceMachine>({.carBots = cars, .firstToken = leader, .rewardBanner = banner});
    return root.Add<CarRaceRaceTrack>(machine);
}

/// The tier's label, and beside it the button that shows the tier's prize.
Ui::Node BuildTierRow(Ui::Node body, std::string name, float height)
{
    const auto row = body.Row({.spacing = 18});
    const auto level = Kit::Tag(row, "", Tone::Calm, height);
    level.Width(300);
    const auto prize = Kit::RoundButton(row, std::move(name), Tone::Gold, "icons/gift", height + 20);
    const auto tooltip = Kit::Tooltip(prize, Localized("dez_race_prize", "The prize of this race"), Ui::Edge::Top);
    // Two rows with different gaps, of which the tooltip fills one. Three rewards of 130 with gaps
    // of 12 take 414, and four with gaps of 4 take 532.
    const auto few = tooltip.Row({.spacing = 12}).Named("FewPrizes");
    const auto many = tooltip.Row({.spacing = 4}).Named("ManyPrizes");
    const auto bubble =
        tooltip.Add<CarRaceRewardTooltip>({.lessThanThreeRewardsParent = few, .moreThanThreeRewardsParent = many});
    prize.Add<CarRaceRewardButton>(prize, bubble);
    // Only the label goes back to the caller, since the panels write the tier into it; the button
    // and its bubble work without them.
    return level.label;
}

Ref<ChallengeActivatorPanel> BuildActivator(Ui::Node parent)
{
    auto dialog = ChallengeDialog(parent, "CarRaceActivator", Title());
    const auto well = Kit::WellRow(dialog.body);
    Kit::Glow(well, 560);
    Kit::Icon(well, "car_race/flag", 200);
    // The car ignores the layout, so this box of fixed size keeps its place in the row.
    BuildCar(well.Child("Hero").Size(300, 170), CarArt[0], {300, 168});
    const auto level = BuildTierRow(dialog.body, "CarRacePrizeInfo", 76);
    const auto under =
        Kit::Label(dialog.body, "", {.size = 42, .color = Kit::Palette::Ink, .outline = std::nullopt}).Size(840, 130);
    const auto start = ChallengeContinueButton(dialog.body, "CarRaceStart");
    // Must be set before the parts are copied into the component below. The start button thus
    // serves as the panel's continue button.
    dialog.parts.continueButton = start;
    return dialog.root.Add<CarRaceViewActivator>({
        .panel = dialog.parts,
        .levelLabel = level,
        .levelLabelUnder = under,
        .startLabel = Ui::Node(start)->GetInChildren<Ui::Label>(),
    });
}

// A race panel before it has its component. The component needs the track, and the track needs a
// place in the panel, so the nodes wait here in between.
struct RacePanelParts
{
    ChallengeDialogParts dialog;
    Ui::Node level;
    Ui::Node text;
    Ui::Node trackPlace;
};

// The common body of the main and the ended panel: tier, text and a place for the track. It adds
// no component, which AddMainPanel and BuildEndedPanel do once the track exists.
RacePanelParts BuildRacePanel(Ui::Node parent, std::string name)
{
    auto dialog = ChallengeDialog(parent, std::move(name), Title());
    const auto level = BuildTierRow(dialog.body, "CarRacePrize", 64);
    const auto text =
        Kit::Label(dialog.body, "", {.size = 38, .color = Kit::Palette::Ink, .outline = std::nullopt}).Size(840, 110);
    // As large as the track, in both panels, so the shared track fits in either.
    const auto place = dialog.body.Child("TrackPlace").Size(840, 580);
    return {dialog, level, text, place};
}

// Runs after BuildTrack, because the banner is taken from the track's machine.
Ref<CarRaceViewMain> AddMainPanel(const RacePanelParts& panel, const Ref<CarRaceRaceTrack>& track)
{
    return panel.dialog.root.Add<CarRaceViewMain>({
        .panel = panel.dialog.parts,
        .bannerLevelText = panel.level,
        .descriptionText = panel.text,
        .raceTrack = track,
        .trackPlace = panel.trackPlace,
        .banner = track->Machine().Banner(),
    });
}

Ref<CarRaceViewEnded> BuildEndedPanel(Ui::Node parent, const Ref<CarRaceRaceTrack>& track)
{
    RacePanelParts panel = BuildRacePanel(parent, "CarRaceEnded");
    // Its countdown says that the race is over, and does not count.
    const Ref<Ui::Label> timer = panel.dialog.parts.timeRemainingText;
    // The label has to be copied out first, as above; clearing it here leaves the common panel
    // parts without a countdown to run, while the ended view still gets the label as its own.
    panel.dialog.parts.timeRemainingText = {};
    panel.dialog.parts.continueButton = ChallengeContinueButton(panel.dialog.body, "CarRaceContinue");
    return panel.dialog.root.Add<CarRaceViewEnded>({
        .panel = panel.dialog.parts,
        .bannerLevelText = panel.level,
        .timerText = timer,
        .description = panel.text,
        .raceTrack = track,
        .trackPlace = panel.trackPlace,
        .banner = track->Machine().Banner(),
    });
}

// Builds the button with its two badges and the flight of the collected item. It serves as the
// template for both the home and the results screen, so it must not rely on anything but the
// parent it is given.
Ref<ChallengeShowButton> BuildRaceButton(Ui::Node parent)
{
    const auto frame = ChallengeButtonFrame(parent, "CarRaceButton", Tone::Calm, "car_race/flag");
    const Ui::Node button = frame.parts.openButton;
    const auto rank = Kit::Badge(button, "1", Tone::Gold);
    // Hidden until a race is offered; the rank badge beside it starts visible.
    const auto attention = Kit::Badge(button, "!", Tone::Danger, 56).Hidden();
    // The flight's two ends are points without size, at the same height: the item travels 170 to
    // the right and ends at the middle of the frame.
    const auto start = frame.root.Child("FlightStart").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {-170, 10});
    const auto end = frame.root.Child("FlightEnd").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {0, 10});
    ChallengeShowButton::Parts parts = frame.parts;
    return frame.root.Add<CarRaceHomeButton>({
        .button = parts,
        .attentionIcon = attention,
        .rankText = rank.label,
        .startTarget = start,
        .endTarget = end,
        .collectableImage = Sprite::Load("car_race/flag"),
        .collectedItemAnimation = BuildCollectedItemAnimation(frame.root),
        .timings = {},
    });
}

Ref<CarRaceDevMenu> BuildDevMenu(Ui::Node parent)
{
    namespace Plain = Kit::Plain;
    const auto menu = DevMenuFrame(parent, "CarRaceDevMenu", "Car race", {"Race", DevMenuRow});
    const auto streak = Plain::Row(Plain::Section(menu.body, "Streak"));
    const auto tier = Plain::Row(Plain::Section(menu.body, "Tier"));
    // Braced initialisers run from top to bottom and each one creates its button, so their order
    // is also the order of the buttons on the menu.
    return menu.root.Add<CarRaceDevMenu>({
        .menu = menu.wiring,
        .getABall = Plain::Button(streak, "RaceStreakPlus", "+1"),
        .minus1 = Plain::Button(streak, "RaceStreakMinus", "-1"),
        .getMax = Plain::Button(streak, "RaceStreakMax", "Max"),
        .go0 = Plain::Button(streak, "RaceStreakZero", "0"),
        .tierPlus = Plain::Button(tier, "RaceTierPlus", "Next"),
        .tierMinus = Plain::Button(tier, "RaceTierMinus", "Previous"),
        .makeCarsMove = Plain::Button(menu.body, "RaceMoveCars", "Show the race"),
        .reset = Plain::Button(menu.body, "ResetRace", "Reset the week", Tone::Danger),
    });
}

// One entrant of the footer: a disc with the place in its middle and the name below. It is built
// in a rival's look, and the player's sprite and both inner colours are wired along, so the
// component can restyle it without building anything.
Ref<RaceFooterPlayer> BuildFooterBadge(Ui::Node parent)
{
    const auto root = parent.Child("Entrant").Size(150, 170);
    const auto background = root.Child("Badge").Size(150, 170).CenterAt(Anchor::Center);
    const auto disc = background.Image(Kit::Frames::GlossyDisc(Tone::Calm)).Size(110).At(Anchor::Top);
    const auto place = disc.Image(Kit::Frames::GlossyDisc(Tone::Card)).Size(64).CenterAt(Anchor::Center);
    const auto placeText = Kit::Label(place, "", {.size = 38, .color = Kit::Palette::Navy, .outline = std::nullopt})
                               .Named("EntrantPlace")
                               .Fill();
    const auto name = Kit::Label(background, "", {.size = 30, .wrap = false}).Size(150, 44).At(Anchor::Bottom);
    return root.Add<RaceFooterPlayer>({
        .background = background,
        .playerNameText = name,
        .playerPositionText = placeText,
        .backgroundImage = disc,
        .playerBackgroundSprite = Kit::Frames::GlossyDisc(Tone::Go),
        .botBackgroundSprite = Kit::Frames::GlossyDisc(Tone::Calm),
        .positionBackgroundCircle = place,
        .nonFirstInnerColor = Kit::ShadesOf(Tone::Card).top,
        .firstInnerColor = Kit::ShadesOf(Tone::Gold).top,
    });
}

}

Ref<BaseChallengeController> BuildCarRace(Ui::Node canvas, Ref<HomeScreenPanel> home)
{
    const auto properties = GameConfiguration::Get().carRaceProperties.As<CarRaceProperties>();
    // The function itself is stored, not a button, so a screen can build its own under its own
    // parent.
    properties->homeButtonTemplate = BuildRaceButton;
    properties->resultsButtonTemplate = BuildRaceButton;

    const auto root = canvas.Child("CarRace");
    const auto activator = BuildActivator(root);
    const RacePanelParts main = BuildRacePanel(root, "CarRacePanel");
    // The track is born in the main panel's place, and the same one goes to the ended panel. The
    // dialog therefore has to exist before this line and both components have to come after it.
    const auto track = BuildTrack(main.trackPlace);
    const auto mainPanel = AddMainPanel(main, track);
    const auto ended = BuildEndedPanel(root, track);
    // The braces are evaluated before the call, so the data manager is already on the root when
    // the controller is added. The dev menu is the exception to the common root: it is built under
    // the home screen's panel.
    return root.Add<CarRaceController>({
        .challenge =
            {
                .challengeDataManager = root.Add<CarRaceDataManager>(),
                .challengeActivatorPanel = activator,
                .challengeMainPanel = mainPanel,
                .challengeEndedPanel = ended,
                .devMenu = BuildDevMenu(std::move(home)),
            },
        .machine = track->GetMachine(),
    });
}

// Builds the footer for all its states at once: the car with its goal, the invitation, the start
// tag and the row of entrants. The whole width is one button, and the parts sit on its face. The
// footer itself starts hidden.
Ref<CarRaceFooter> BuildCarRaceFooter(Ui::Node parent)
{
    const auto root = parent.Child("CarRaceFooter").Size(860, 180);
    const auto button = Kit::BareButton(root, "CarRaceFooterButton", {860, 180});
    button.At(Anchor::Center);
    button.face.Image(Kit::Frames::Well()).Fill();
    const CarParts car = BuildCar(button.face, CarArt[0], {190, 106});
    car.root.CenterAt(Anchor::Left, {130, 0});
    // The car begins 130 from the left edge and this point lies 120 from the right, which leaves a
    // drive of 610 in the width of 860. The start tag below is centred on the same spot.
    const auto win = button.face.Child("CarGoal").Size(0).IgnoreLayout().CenterAt(Anchor::Right, {-120, 0});
    const auto join = Kit::Label(button.face, Localized("dez_race_footer_join", "Join the race!"),
                                 {.size = 44, .color = Kit::Palette::Ink, .outline = std::nullopt})
                          .IgnoreLayout()
                          .Size(330, 80)
                          .CenterAt(Anchor::Center, {20, 0});
    // The label is wired below as a canvas group, so it needs one first; the same holds for the
    // start tag.
    join.With<Ui::CanvasGroup>();
    const auto start = Kit::Tag(button.face, Localized("dez_race_start", "START"), Tone::Go, 76);
    start.IgnoreLayout().CenterAt(Anchor::Right, {-120, 0});
    start.With<Ui::CanvasGroup>();
    // Five entrants of 150 and four gaps of 16 take 814 of the 860. The row covers the button's
    // face but lets presses through to the button.
    const auto badges = button.face.Row({.spacing = 16}).Fill().NoTaps().Hidden();
    std::vector<Ref<RaceFooterPlayer>> entrants;
    for (int lane = 0; lane < Lanes; ++lane)
        entrants.push_back(BuildFooterBadge(badges));
    return root.Hidden().Add<CarRaceFooter>({
        .masterParent = root,
        .buttonDependingOnState = button,
        .car = car.root,
        .wheels = car.wheels,
        .winPosition = win,
        .buttonCanvasGroup = start,
        .joinTextCanvasGroup = join,
        .badges = badges,
        .raceFooterBots = entrants,
    });
}

// Builds the page with the race's prize. Like the tooltip it has one row for few rewards and a
// tighter one for many; the second starts hidden, so a page that has not been filled yet shows
// just the empty first row.
Ref<CarRacePage> BuildCarRacePage(Ui::Node parent)
{
    const auto page = parent.Child("CarRacePage");
    const auto column = page.Column({.spacing = 10}).Fill();
    Kit::Body(column, Localized("dez_race_page", "Your race prize"));
    const auto few = column.Row({.spacing = 20}).Named("FewRewards");
    const auto many = column.Row({.spacing = 6}).Named("ManyRewards").Hidden();
    return page.Add<CarRacePage>({.lessThanThreeRewardsParent = few, .moreThanThreeRewardsParent = many});
}

}
