/*
 * Builds the chest widgets in code and hands them over. BuildChests stores four builder functions
 * as the button templates of the two chest configurations, then adds the popup and the data
 * manager under one "Chests" node. The home builders start from SideButton and the results
 * builders from ProgressRow. PartsOf brings both to the same BaseChestHomeButton::Parts, so a
 * button class need not know which layout it sits in.
 */
#include "challenges/chests/chest_templates.h"

#include "challenges/chests/chest_challenge_data_manager.h"
#include "challenges/chests/chest_challenge_panel.h"
#include "challenges/chests/chest_challenge_properties.h"
#include "challenges/chests/level_chest_home_button.h"
#include "challenges/chests/level_chest_results_button.h"
#include "challenges/chests/star_chest_home_button.h"
#include "challenges/core/challenge_templates.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "foundation/events/game_event_listener.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/meta_game_events.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

// Pairs the node that gets the button component with the parts given to that component, as the
// home and results layouts nest them differently.
struct ChestButtonParts
{
    Ui::Node root;
    BaseChestHomeButton::Parts parts;
};

/// The bar is cream, so that the button can tint it.
BaseChestHomeButton::Parts PartsOf(Ui::Node button, Ui::Node icon, const Kit::BarParts& bar)
{
    // This also adds the ProgressBar component, so it should run once for each bar.
    return {
        .chestIcon = icon,
        .progressBar = bar.Add<ProgressBar>({.fillImage = bar.fill}),
        .collectedRequiredAmountText = bar.label,
        .openChestButton = button,
    };
}

// SideButton has already put the chest icon in the button, so it is only passed on here;
// ResultsRow makes its own.
ChestButtonParts HomeButton(Ui::Node parent, std::string name, Tone tone, const char* chest)
{
    const auto [root, button, foot] = SideButton(parent, std::move(name), tone, chest);
    return {root, PartsOf(button, button.icon, Kit::ProgressBar(foot, Tone::Card, 52))};
}

// `token` pictures what is counted, a star or a trophy, and `chest` the prize at the end of the
// row.
ChestButtonParts ResultsRow(Ui::Node parent, std::string name, const char* token, const char* chest)
{
    const auto row = ProgressRow(parent, std::move(name), token, Tone::Card);
    return {row.root, PartsOf(row.button, Kit::Icon(row.prize, chest, 120).CenterAt(Anchor::Center), row.bar)};
}

// The start target is a child of the end target, 170 to the right of its centre, so the two move
// together. They share a height because StarChestHomeButton moves the gain in x only.
Ref<BaseChestHomeButton> AddStarButton(const ChestButtonParts& button, Ui::Node endTarget)
{
    return button.root.Add<StarChestHomeButton>({
        .button = button.parts,
        .startTarget = endTarget.Child("GainStart").Size(0).CenterAt(Anchor::Center, {170, 0}),
        .endTarget = endTarget,
        .collectedItemAnimationTemplate = BuildCollectedItemAnimation,
        .collectableImage = Sprite::Load("icons/star"),
    });
}

Ref<BaseChestHomeButton> BuildStarHomeButton(Ui::Node parent)
{
    const auto button = HomeButton(parent, "StarChestButton", Tone::Gold, "icons/star_chest");
    // The stars fly to the button here, and to the progress bar in the results row.
    return AddStarButton(button, button.parts.openChestButton);
}

Ref<BaseChestHomeButton> BuildStarResultsButton(Ui::Node parent)
{
    const auto row = ResultsRow(parent, "StarChestRow", "icons/star", "icons/star_chest");
    return AddStarButton(row, row.parts.progressBar);
}

Ref<BaseChestHomeButton> BuildLevelHomeButton(Ui::Node parent)
{
    const auto button = HomeButton(parent, "LevelChestButton", Tone::Calm, "icons/level_chest");
    return button.root.Add<LevelChestHomeButton>(button.parts);
}

Ref<BaseChestHomeButton> BuildLevelResultsButton(Ui::Node parent)
{
    const auto row = ResultsRow(parent, "LevelChestRow", "icons/trophy", "icons/level_chest");
    return row.root.Add<LevelChestResultsButton>(row.parts);
}

// One side of the popup. Both sides hang in the same dialog body, and ChestChallengePanel turns on
// the one it needs.
Ui::Node Face(Ui::Node body, std::string name, const char* chest)
{
    const auto face = body.Column({.spacing = 32}).Named(std::move(name));
    const auto well = Kit::Well(face);
    Kit::Glow(well, 560, Color::White());
    Kit::Icon(well, chest, 360);
    return face;
}

void BuildChestPanel(Ui::Node parent)
{
    // The title is a filler, as ShowStarChest and ShowLevelChest set the real one at each opening.
    const auto dialog = Kit::Dialog(parent, "ChestPanel", " ", {.tone = Tone::Gold, .popIn = false});

    const auto starFace = Face(dialog.body, "StarChestFace", "icons/star_chest");
    const auto row = starFace.Row({.spacing = 16});
    Kit::Icon(row, "icons/star", 100);
    const auto bar = Kit::ProgressBar(row, Tone::Gold, 76);
    // This text is fixed and so has no place in the wiring, unlike the level description, which
    // holds a number and is filled in by ShowLevelChest.
    Kit::Body(starFace,
              Localized("dez_chests_star_chest_description", "Win levels and collect stars to open the chest!"));

    const auto levelFace = Face(dialog.body, "LevelChestFace", "icons/level_chest");
    const auto panel = dialog.root.Add<ChestChallengePanel>({
        .panel = DialogPanel(dialog),
        .starChestParent = starFace,
        .levelChestParent = levelFace,
        .title = dialog.title,
        .closeButton = dialog.close,
        .continueButton = ChallengeContinueButton(dialog.body, "ChestContinue"),
        .starChestProgressBarImage = bar.fill,
        .starChestProgressText = bar.label,
        .levelChestDescription = Kit::Body(levelFace, ""),
    });
    // The popup opens through this event, so the code that raises it needs no reference to the
    // panel, only the key of the chest.
    Listen(dialog.root, MetaGameEvents::Get().openChestsPanel, panel, &ChestChallengePanel::EnablePanel);
}

}

// Changes the shared configurations in place, so the game configuration must hold both chests
// before this runs. The manager is returned as added; its Initialise is not called here.
Ref<ChestChallengeDataManager> BuildChests(Ui::Node canvas)
{
    ChestChallengeProperties& stars = *GameConfiguration::Get().starChestConfiguration;
    stars.homeButtonTemplate = BuildStarHomeButton;
    stars.resultsButtonTemplate = BuildStarResultsButton;

    ChestChallengeProperties& levels = *GameConfiguration::Get().levelChestConfiguration;
    levels.homeButtonTemplate = BuildLevelHomeButton;
    levels.resultsButtonTemplate = BuildLevelResultsButton;

    const auto root = canvas.Child("Chests");
    BuildChestPanel(root);
    return root.Add<ChestChallengeDataManager>();
}

}
