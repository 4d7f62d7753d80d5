/*
 * Lays out the home screen and connects its panel to it. BuildHomeScreen makes the footer first,
 * because the backdrop, the stage for the home content, the top bar and the home page are nodes
 * that the footer hands back, and nearly everything else is put into them. The finished pieces
 * then go into the panel's wiring, and the panel is subscribed to the opening request and to the
 * clock. The play button and the progress indicator are left to two functions of their own, which
 * place them by the same PlayButtonRise as the stage's other pieces.
 */
#include "scenes/home/home_screen_template.h"

#include "app_core/declination/app_declination_manager.h"
#include "challenges/core/button_screen_manager.h"
#include "challenges/core/challenge_dev_menu_template.h"
#include "engine/ui/fitters.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "level_hud/flights/coins_target_animation.h"
#include "level_hud/flights/rewards_target_animation.h"
#include "metagame/clock/app_time.h"
#include "metagame/events/meta_game_events.h"
#include "metagame/goods/constants_dez.h"
#include "metagame/wisdom/progress_indicator_templates.h"
#include "platform/leaderboards/leader_board_button.h"
#include "scenes/footer/footer_template.h"
#include "scenes/home/button_column_fit.h"
#include "scenes/home/home_screen_panel.h"
#include "scenes/home/top_hud_template.h"
#include "scenes/play_button/play_button_template.h"
#include "scenes/play_button/play_button_with_streak_crown.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{
namespace
{

namespace Anchor = Ui::Anchor;

constexpr float BannerRoom = 230;
constexpr float ColumnWidth = 200;
// Shared by the play button, the leaderboard button, the progress indicator and the reward rows,
// so a change here moves all four together.
constexpr float PlayButtonRise = 110;
constexpr float CenterpieceRise = 70;

/// Three alike, fanned out. They stand still, so that an idle home screen costs nothing.
void BuildCenterpiece(Ui::Node parent)
{
    // With a size of zero the group is a single point, so the offsets below are measured from one
    // spot whatever the size of the stage.
    const Ui::Node group = parent.Child("Centerpiece").Size(0).CenterAt(Anchor::Center, {0, CenterpieceRise}).NoTaps();
    Kit::TileIcon(group, "🍓", 230).CenterAt(Anchor::Center, {-190, -50}).Rotate(16);
    Kit::TileIcon(group, "🍓", 230).CenterAt(Anchor::Center, {190, -50}).Rotate(-16);
    Kit::TileIcon(group, "🍓", 256).CenterAt(Anchor::Center);
}

// The sign of the inset must suit the corner: 14 moves the left column inwards, and -14 the right
// one. Both start 230 below the top edge.
Ui::Node BuildColumn(Ui::Node parent, std::string name, Vector2 corner, float inset)
{
    const Ui::Node column = parent.Column({.spacing = 20, .align = Anchor::Top}).Named(std::move(name));
    return column.Width(ColumnWidth).At(corner, {inset, -BannerRoom});
}

}

Ref<HomeScreenPanel> BuildHomeScreen(Ui::Node parent)
{
    const Ui::Node root = parent.Child("HomeScreen");
    const Ui::Node container = root.Child("Container");
    const FooterParts footer = BuildFooter(container);
    const Ui::Node background = Kit::Background(footer.homeBackdrop, "backgrounds/home");

    const Ui::Node stage = footer.homeContent;
    BuildCenterpiece(stage);
    // Read once, while the screen is built: a later change of the setting neither adds nor removes
    // the button.
    if (AppDeclinationManager::Current()->leaderboardsEnabled)
        Ui::Node(BuildLeaderBoardButton(stage)).At(Anchor::BottomLeft, {30, PlayButtonRise + 20});
    const Ui::Node leftSide = BuildColumn(stage, "LeftSide", Anchor::TopLeft, 14);
    const Ui::Node rightSide = BuildColumn(stage, "RightSide", Anchor::TopRight, -14);
    const auto buttons = stage.Add<ButtonScreenManager>({
        .weeklyParent = stage.Child("WeeklyParent"),
        .leftSide = leftSide,
        .rightSide = rightSide,
    });
    // Each column has a fit of its own, but both ask the same manager.
    for (const Ui::Node& column : {leftSide, rightSide})
        column.Add<ButtonColumnFit>({.manager = buttons, .column = column});
    const auto rewardRows = BuildRewardsTargetAnimation(stage);
    Ui::Node(rewardRows).CenterAt(Anchor::Bottom, {0, PlayButtonRise + 380});
    const HomeTopHudParts topHud = BuildHomeTopHud(footer.topBar);

    // A copy, so that the change below stays with this panel. The container holds the whole footer
    // and not just the home content, so whatever the panel did to it would reach the other pages
    // too.
    PanelSettings settings = FadingPanel;
    settings.dontDisableContainer = true;
    // The background node is given twice, as the image and as its aspect fitter, so it has to
    // carry both components.
    const auto panel = root.Add<HomeScreenPanel>({
        .panel = CustomPanel(root, container, {}, settings),
        .homeButtonScreenManager = buttons,
        .themedBackground = background,
        .themedBackgroundAspectRatioFitter = background,
        .flights = {RewardsScreenOrigin::Home, stage.Child("RewardsSpawn"), rewardRows,
                    BuildCoinsTargetAnimation(topHud.coinIcon)},
        .topHudPanel = topHud.panel,
        .footerController = footer.controller,
    });
    // The testers' menus of the events are the home page's, and their button leaves the other pages clear.
    PlaceDevMenuTabs(root, footer.homePage);
    Listen(root, MetaGameEvents::Get().openHomeScreen, panel, &HomeScreenPanel::EnablePanel);
    Listen(root, AppTime::Get()->dayChangedTimeEvent, panel, &HomeScreenPanel::OnDayChange);
    Listen(root, AppTime::Get()->hourChangedTimeEvent, panel, &HomeScreenPanel::OnHourChange);
    return panel;
}

// The rise counts from the bottom of the given parent. The button lines up with the leaderboard
// button, at 110 + 20 = 130, only if that parent ends where the stage does.
Ref<APlayButton> BuildHomePlayButton(Ui::Node parent)
{
    const auto button = BuildPlayButton(parent, "PlayButton");
    Ui::Node(button).At(Anchor::Bottom, {0, PlayButtonRise});
    return button;
}

// Mirrors the leaderboard button: 30 in from the right edge instead of the left, and equally 130
// up.
Ref<HomeProgressIndicator> BuildPlacedProgressIndicator(Ui::Node parent)
{
    const auto indicator = BuildHomeProgressIndicator(parent);
    Ui::Node(indicator).At(Anchor::BottomRight, {-30, PlayButtonRise + 20});
    return indicator;
}

}
