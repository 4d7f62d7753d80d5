/*
 * Builds the results screen that carries challenges, and wires it to its panel. Under one content
 * object lie two screens: a stars screen with title, stars and time, and the results screen with
 * progress, challenge columns and play button. Each has its own canvas group, so the panel can
 * treat them separately. Once the panel exists, it is subscribed to changes of coins, of the
 * unlimited streak and of day and hour.
 */
#include "scenes/results/results_panel_with_challenges.h"

#include "ads/helper/mrec_helper.h"
#include "challenges/core/button_screen_manager.h"
#include "engine/ui/canvas_group.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "level_hud/flights/coins_target_animation.h"
#include "level_hud/flights/rewards_target_animation.h"
#include "metagame/clock/app_time.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/wisdom/progress_indicator_templates.h"
#include "scenes/play_button/play_button_template.h"
#include "scenes/play_button/play_button_with_streak_crown.h"
#include "scenes/results/goal_reached_sfx.h"
#include "scenes/results/stars_screen_animator.h"
#include "scenes/streak/streak_templates.h"
#include "scenes/unlimited/results_streak_limited_time_reward_view.h"
#include "scenes/unlimited/unlimited_templates.h"
#include "ui_toolkit/helpers/circular_rich_text.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;
using namespace ConstantsDEZ;

/// The praise on a red ribbon that arches over the duck, its words bent along the arch. The art's arch is centred
/// 800 of its 200 units below its foot.
Ui::Node PraiseRibbon(Ui::Node parent, const Kit::Text& text, float width)
{
    // Only proportions are taken from these sizes: a ribbon 680 wide becomes 680 * 200 / 640 =
    // 212.5 high.
    constexpr Vector2 Art = {640, 200};
    constexpr float CentreBelowFoot = 800;
    // Where the ribbon's band lies at the top of the arch, in shares of the art's height from its foot.
    constexpr float BandBottom = 0.42f;
    constexpr float BandTop = 0.94f;
    const auto ribbon =
        parent.Icon(Sprite::Load("badges/arch_ribbon_danger")).Named("Ribbon").Size(width, width * Art.y / Art.x);
    // The label spans 0.94 - 0.42 = 0.52 of the ribbon's height. The arch's centre is 800 / 200 =
    // 4 heights below the foot, thus 4.42 below the label's lower edge, and 4.42 / 0.52 gives a
    // pivot 8.5 label heights down. As all of these are shares, the bend fits at any width.
    const auto label =
        Kit::Title(ribbon, text, Tone::Danger, width * 0.1f).Stretch({0.2f, BandBottom}, {0.8f, BandTop});
    // The label's origin is the arch's centre, round which its letters are bent.
    label.Pivot({0.5f, -(CentreBelowFoot / Art.y + BandBottom) / (BandTop - BandBottom)}).Add<CircularRichText>();
    return ribbon;
}

// Title and time are the labels that receive text, not the ribbon and pill around them; those go
// to the animator as canvas groups.
struct StarsScreenParts
{
    Ref<StarsScreenAnimator> animator;
    Ui::Node title;
    Ui::Node time;
};

// The empty star stays behind as the backdrop, while the filled image, its tilted parent and the
// sparkles are handed to the animator.
StarsScreenAnimator::Star BuildStar(Ui::Node screen, Vector2 place, float size, float tilt)
{
    const auto parent = screen.Child("Star").Size(size).CenterAt(Anchor::Center, place).Rotate(tilt);
    Kit::Icon(parent, "icons/star_empty", size).CenterAt(Anchor::Center);
    const auto image = Kit::Icon(parent, "icons/star", size).CenterAt(Anchor::Center);
    return {image, parent, Kit::Sparkles(parent, {size, size})};
}

StarsScreenParts BuildStarsScreen(Ui::Node parent)
{
    const auto screen = parent.Child("StarsScreen").NoTaps().Hidden();
    Kit::Background(screen, "backgrounds/results");
    Kit::ConfettiRain(screen);
    const auto ribbon = Kit::Banner(screen, "", Tone::Danger, {900, 180});
    const auto time = Kit::Pill(screen, "", {.icon = "icons/stopwatch", .size = {400, 116}});
    ribbon.CenterAt(Anchor::Center, {0, 500});
    time.CenterAt(Anchor::Center, {0, -260});
    // Stars are listed left, middle, right, with the larger one in the middle and the outer two
    // tilted in opposite directions.
    const auto animator = screen.Add<StarsScreenAnimator>({
        .canvasGroup = screen,
        .stars = {BuildStar(screen, {-320, 60}, 290, 14), BuildStar(screen, {0, 140}, 390, 0),
                  BuildStar(screen, {320, 60}, 290, -14)},
        .ribbonCanvasGroup = ribbon,
        .timeCanvasGroup = time,
    });
    return {animator, ribbon.label, time.label};
}

/// Shows an ornament only while its own object is high enough. An ad takes a third of the screen.
class ShownGivenRoom final : public Component
{
public:
    ShownGivenRoom(Ref<SceneObject> ornament, float height) : _ornament(std::move(ornament)), _height(height) {}

    // The limit itself still counts as enough. With a column 1200 high, the ribbon that needs 1100
    // is shown and the duck that needs 1400 is not.
    void OnLateUpdate() override { _ornament->SetActive(Ui::RectTransform::Of(*Owner()).Height() >= _height); }

private:
    Ref<SceneObject> _ornament;
    float _height;
};

/// The challenges add their rows to it.
Ui::Node BuildProgressCard(Ui::Node parent)
{
    const auto card = parent.Image(Kit::Frames::Card()).Named("ProgressCard").Width(700);
    // The bottom padding includes the foot of the card's frame, so that added rows do not run into
    // it.
    card.AsColumn({.padding = {.top = 30, .bottom = 34 + Kit::Frames::CardFoot}});
    Kit::Heading(card, Localized("results_your_progress", "Your progress")).Height(80);
    return card;
}

// Hangs 240 below the given top corner. Its width of 190 fits in the 200 that the middle column
// leaves free on either side; change the two together.
Ui::Node BuildColumn(Ui::Node stage, std::string name, Vector2 corner)
{
    return stage.Column({.spacing = 10, .align = Anchor::Top}).Named(std::move(name)).Width(190).At(corner, {0, -240});
}

}

Ref<ResultsPanelWithChallenges> BuildResultsPanel(Ui::Node parent)
{
    const auto root = parent.Child("ResultsPanel");
    const auto dim = Kit::Dim(root);
    const auto container = root.Child("Container");
    const auto content = container.Child("Content");
    const auto background = Kit::Background(content, "backgrounds/home");
    const auto screen = content.Child("ResultsScreen");
    const auto stage = Kit::SafeArea(screen).Child("Stage").With<MrecClearance>();

    const auto coins = Kit::Pill(stage, "", {.icon = "icons/coin", .button = "ResultsCoins"});
    coins.At(Anchor::TopLeft, {50, -40});
    const auto badges = stage.Row({.spacing = 4}).At(Anchor::TopRight, {-20, -10}).Scale(0.72f);
    // The height comes from the stage and these insets, not from the children. Hiding an ornament
    // therefore does not alter the height that `ShownGivenRoom` measures, and the ornament cannot
    // flicker on and off.
    const auto middle = stage.Column({.spacing = 24, .align = Anchor::Center})
                            .Named("Progress")
                            .Fill({.left = 200, .right = 200, .top = 70, .bottom = 380});
    // The column follows the order of creation: ribbon, wisdom indicator, progress card and, last,
    // the duck.
    const auto praise = PraiseRibbon(middle, Localized("goal_reached", "Well done!"), 680);
    const auto wisdom = BuildWisdomProgressIndicator(middle);
    const auto card = BuildProgressCard(middle);
    middle.Add<ShownGivenRoom>(praise.Object(), 1100);
    middle.Add<ShownGivenRoom>(Kit::Icon(middle, "mascot/duck", 400).Object(), 1400);
    // Chests are created first and so come before the weekly rows in the card. The weekly node
    // goes both to the button manager and to the panel.
    const auto chests = card.Column().Named("Chests");
    const auto weekly = card.Column().Named("Weekly");
    const auto columns = stage.Add<ButtonScreenManager>({
        .weeklyParent = weekly,
        .leftSide = BuildColumn(stage, "LeftSide", Anchor::TopLeft),
        .rightSide = BuildColumn(stage, "RightSide", Anchor::TopRight),
    });
    const auto playButton = BuildPlayButton(stage, "Continue");
    const auto rewardRows = BuildRewardsTargetAnimation(stage);
    Ui::Node(playButton).At(Anchor::Bottom, {0, 40});
    Ui::Node(rewardRows).CenterAt(Anchor::Bottom, {0, 440});

    // A sibling of the results screen rather than its child, so fading one leaves the other alone.
    const auto stars = BuildStarsScreen(content);
    PanelSettings settings = FadingPanel;
    settings.dontDisableContainer = true;
    // The time and title texts lie on the stars screen, but both buttons on the results screen.
    // The continue button is looked up inside the play button, inactive objects included, so it is
    // found even if it is switched off at this moment.
    const auto panel = root.Add<ResultsPanelWithChallenges>({
        .results = {CustomPanel(root, container, dim, settings), columns, BuildGoalReached(container), content,
                    stars.time, playButton->Owner()->GetInChildren<Ui::Button>(Inactive::Include),
                    Kit::CloseButton(stage).At(Anchor::TopRight, {-30, -30})},
        .titleText = stars.title,
        .coinsButton = coins,
        .coinsText = coins.label,
        .debugRunAppearingSequence = Kit::RoundButton(stage, "ReplayResults", Tone::Muted, "glyphs/restart", 100)
                                         .At(Anchor::BottomLeft, {30, 130}),
        .starsScreenAnimator = stars.animator,
        .winningStreakTopBannerPopup = BuildWinningStreakTopBanner(container),
        .wisdomProgressIndicator = wisdom,
        .playButton = playButton,
        .flights = {RewardsScreenOrigin::Results, stage.Child("RewardsSpawn"), rewardRows,
                    BuildCoinsTargetAnimation(coins.icon)},
        .backgroundRawImage = background,
        .resultsScreenCanvasGroup = screen,
        .chestContainer = chests,
        .weeklyContainer = weekly,
        .unlimitedStreakRewardView = BuildUnlimitedStreakBadge(badges),
        .unlimitedBooster1RewardView = BuildUnlimitedBoosterBadge(badges, "UnlimitedBooster1", BOOSTER1_KEY),
        .unlimitedBooster2RewardView = BuildUnlimitedBoosterBadge(badges, "UnlimitedBooster2", BOOSTER2_KEY),
        .unlimitedPreGameBoosterInfoPanel = BuildUnlimitedBoosterInfoPanel(container),
    });

    using Panel = ResultsPanelWithChallenges;
    // These follow the panel's creation because they need it as their target. The inventory items
    // and the clock are used directly, so they must exist before this screen is built. Coins are
    // watched for their amount, the winning streak for its unlimited state.
    Listen(root, GameInventoryItem::WithKey(COINS_KEY)->OnItemAmountChanged, panel, &Panel::OnCoinsChanged);
    Listen(root, GameInventoryItem::WithKey(WINNING_STREAK_KEY)->OnItemUnlimitedStateChanged, panel,
           &Panel::OnUnlimitedStreakChanged);
    Listen(root, AppTime::Get()->dayChangedTimeEvent, panel, &Panel::OnDayChange);
    Listen(root, AppTime::Get()->hourChangedTimeEvent, panel, &Panel::OnHourChange);
    return panel;
}

}
