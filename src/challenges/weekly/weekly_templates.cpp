/*
 * Assembles the weekly challenge: its loader, data manager, three panels, developer menu and
 * controller, most of them under one root object. The panel builders lay out empty pictures and
 * blank texts where the theme decides the content, and hand them to the views, which fill them in
 * when shown. The controller receives the finished parts and is then connected to the events that
 * start and stop collectable handlers.
 */
#include "challenges/weekly/weekly_templates.h"

#include "challenges/core/challenge_templates.h"
#include "challenges/weekly/weekly_banner_templates.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_data_manager.h"
#include "challenges/weekly/weekly_challenge_dev_menu.h"
#include "challenges/weekly/weekly_challenge_progress_notch.h"
#include "challenges/weekly/weekly_challenge_view_activator.h"
#include "challenges/weekly/weekly_challenge_view_ended.h"
#include "challenges/weekly/weekly_challenge_view_main.h"
#include "challenges/weekly/weekly_challenge_week_loader.h"
#include "challenges/weekly/weekly_challenges_properties.h"
#include "challenges/weekly/weekly_reward_content.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/meta_game_events.h"
#include "scenes/boosters/booster_panel.h"

namespace Tumbletile
{

namespace
{

constexpr Vector2 PictureSize = {792, 320};
constexpr float StripHeight = 150;

// Starts without a sprite. The main panel and the activator each set the theme's large picture on
// their own copy.
Ui::Node ThemePicture(Ui::Node body)
{
    return body.Icon(Sprite()).Named("Theme").Size(PictureSize);
}

Ref<ChallengeMainPanel> BuildMainPanel(Ui::Node parent)
{
    // The title is a single space until the view sets the week's own title, which is not known at
    // this point.
    const auto dialog = ChallengeDialog(parent, "WeeklyPanel", " ");
    const auto picture = ThemePicture(dialog.body);
    // The strip is both the banner that shows the theme's small picture and the row that holds the
    // token, the bar and the present reward.
    const auto strip = dialog.body.Image(Sprite()).Named("Progress").Height(StripHeight);
    strip.AsRow({.spacing = 20, .padding = Ui::Insets::Symmetric(26, 0)});
    const auto token = Kit::Icon(strip, {}, 104);
    const auto bar = Kit::ProgressBar(strip, Tone::Gold, 72);
    // Reversed so that the first tier is at the bottom. The rows count on this, as their lower
    // line half leads to the tier before.
    const auto list = dialog.body.ScrollColumn({.reverse = true});
    list.view.Height(640);

    // The row builder is passed as a function and not called here. The view calls it once for each
    // tier at its first opening, when it knows how many there are.
    return dialog.root.Add<WeeklyChallengeViewMain>({
        .panel = dialog.parts,
        .title = dialog.title,
        .infoButton =
            Kit::RoundButton(picture, "WeeklyInfo", Tone::Calm, "glyphs/info", 90).At(Ui::Anchor::TopLeft, {14, -12}),
        .challengeImage = picture,
        .challengeBanner = strip,
        .collectableImage = token,
        .currentRewardParent = strip.Child("Reward").Size(130),
        .fillBar = bar.fill,
        .collectedAmountText = bar.label,
        .scrollRect = list.view,
        .rewardsParent = list.content,
        .weeklyRewardTemplate = BuildWeeklyRewardContent,
    });
}

Ref<ChallengeActivatorPanel> BuildActivatorPanel(Ui::Node parent)
{
    auto dialog = ChallengeDialog(parent, "WeeklyActivator", " ");
    const auto picture = ThemePicture(dialog.body);
    const auto description = Kit::Body(dialog.body, "");
    // The button goes into the parts before they are copied into the wiring below. Set any later,
    // it would not reach the panel.
    dialog.parts.continueButton = ChallengeContinueButton(dialog.body, "WeeklyContinue");
    return dialog.root.Add<WeeklyChallengeViewActivator>({
        .panel = dialog.parts,
        .title = dialog.title,
        .description = description,
        .challengeImage = picture,
    });
}

Ref<ChallengeEndedPanel> BuildEndedPanel(Ui::Node parent)
{
    // Unlike the other two panels, this one has fixed texts and a fixed icon, so it needs nothing
    // from the week's theme and its view has no code to fill it.
    auto dialog = ChallengeDialog(parent, "WeeklyEnded", Localized("dez_weekly_challenge_ended_title", "Time's up!"));
    Kit::Icon(Kit::Well(dialog.body), "icons/gift", 280);
    Kit::Body(dialog.body,
              Localized("dez_weekly_challenge_ended_text", "This week's hunt is over. A new one starts soon!"));
    dialog.parts.continueButton = ChallengeContinueButton(dialog.body, "WeeklyContinue");
    return dialog.root.Add<WeeklyChallengeViewEnded>(dialog.parts);
}

}

// Expects the game configuration to be loaded and the booster panel to hold its weekly notch
// already, as both are looked up here and not made.
Ref<BaseChallengeController> BuildWeeklyChallenge(Ui::Node canvas, Ref<HomeScreenPanel> home,
                                                  Ref<BoosterPanel> boosterPanel)
{
    const auto properties = GameConfiguration::Get().weeklyProperties.As<WeeklyChallengesProperties>();
    // These builders are set on the shared settings object, not on a copy, and before the data
    // manager and the controller are created.
    properties->homeButtonTemplate = BuildWeeklyHomeBanner;
    properties->resultsButtonTemplate = BuildWeeklyResultsRow;

    // The loader joins the root ahead of the panels, which later reach it through its instance and
    // not through their wiring.
    const auto root = canvas.Child("WeeklyChallenge").With<WeeklyChallengeWeekLoader>();
    // First, as its info button opens the activator over it.
    const auto mainPanel = BuildMainPanel(root);
    // The initialisers run in the order written, so the activator is made before the ended panel.
    // A main panel built in its place here would come after the activator and cover it. The search
    // for the notch includes inactive objects, as the booster panel may well be hidden at this
    // time.
    const auto controller = root.Add<WeeklyChallengeController>({
        .challenge =
            {
                .challengeDataManager = root.Add<WeeklyChallengeDataManager>(properties),
                .challengeActivatorPanel = BuildActivatorPanel(root),
                .challengeMainPanel = mainPanel,
                .challengeEndedPanel = BuildEndedPanel(root),
                .devMenu = BuildWeeklyDevMenu(std::move(home)),
            },
        .progressNotch = boosterPanel->Owner()->GetInChildren<WeeklyChallengeProgressNotch>(Inactive::Include),
    });
    // Both events lead to the controller, so they are connected once it exists.
    Listen(root, MetaGameEvents::Get().startCollectableHandlers, controller, &WeeklyChallengeController::StartHandler);
    Listen(root, MetaGameEvents::Get().stopCollectableHandlers, controller, &WeeklyChallengeController::StopHandler);
    return controller;
}

}
