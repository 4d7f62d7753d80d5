/*
 * Builds the gem challenge out of interface parts and wires them to their components. The panels
 * are made under one root and handed to the controller, which gets the chests, bars and text of
 * the main panel as well, so that panel is built before it. The home and results buttons are not
 * built here directly: their builder is stored in the properties as a template. Last, the
 * controller is connected to the events that start and stop collectables.
 */
#include "events/gem_challenge/gem_templates.h"

#include "challenges/core/challenge_templates.h"
#include "challenges/widgets/circular_progress_bar.h"
#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/ui/image.h"
#include "events/gem_challenge/gem_challenge_controller.h"
#include "events/gem_challenge/gem_challenge_data_manager.h"
#include "events/gem_challenge/gem_challenge_dev_menu.h"
#include "events/gem_challenge/gem_challenge_home_button.h"
#include "events/gem_challenge/gem_challenge_properties.h"
#include "events/gem_challenge/gem_challenge_view_activator.h"
#include "events/gem_challenge/gem_challenge_view_ended.h"
#include "events/gem_challenge/gem_challenge_view_main.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/config/game_configuration.h"
#include "metagame/events/meta_game_events.h"
#include "platform/localization/localized_rich_text.h"
#include "scenes/home/home_screen_panel.h"

namespace Tumbletile
{

namespace
{

namespace Anchor = Ui::Anchor;

constexpr int DevMenuRow = 4;
// The position in this list is the chest's index throughout: the button's chests and the main
// panel's images and bars follow the same order, so a change here must keep all three in step.
constexpr std::array<const char*, 3> ChestArt = {"gem/chest_bronze", "gem/chest_silver", "gem/chest_gold"};

Kit::Text Title()
{
    return Localized("dez_gem_title", "Gem hunt");
}

Ref<ChallengeShowButton> BuildGemButton(Ui::Node parent)
{
    const auto frame = ChallengeButtonFrame(parent, "GemButton", Tone::Event, "gem/gem");
    const Ui::Node button = frame.parts.openButton;
    // The frame's own gem icon stays in the scene but is hidden, because the ring and a chest are
    // drawn in its place.
    Ui::Node(frame.parts.buttonIcon).Hidden();

    // The ring takes the place of the disc, and the chest to come sits in it.
    const auto ring = BuildCircularProgressBar(button, 176, Kit::ShadesOf(Tone::Gold).top);
    Ui::Node(ring).IgnoreLayout().CenterAt(Anchor::Center).NoTaps();
    std::array<Ref<SceneObject>, 3> chests;
    // All three chests are stacked on one spot and start hidden, so showing another one needs no
    // change of layout.
    for (std::size_t index = 0; index < chests.size(); ++index)
        chests[index] = Kit::Icon(Ui::Node(ring), ChestArt[index], 112).CenterAt(Anchor::Center, {0, 4}).Hidden();

    const Ui::Node foot = Ui::Node(frame.parts.timeRemainingText)->Parent();
    // The tag hangs from the foot's parent and not from the foot, so hiding the foot with the
    // remaining time does not hide the tag too.
    const auto claim = Kit::Tag(Ui::Node(foot->Parent()), Localized("dez_gem_claim", "Open!"), Tone::Go, 52);
    claim.IgnoreLayout().CenterAt(Anchor::Center).Hidden();
    const auto attention = Kit::Badge(button, "!", Tone::Danger, 56).Hidden();
    // The two flight points have no size and serve only as positions. They lie at the same height,
    // 170 units apart, so a flight from start to end runs level from left to right.
    const auto start = frame.root.Child("FlightStart").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {-170, 10});
    const auto end = frame.root.Child("FlightEnd").Size(0).IgnoreLayout().CenterAt(Anchor::Center, {0, 10});

    // A copy of the frame's parts, so that the icon can be changed to the first chest's image. The
    // frame's own icon was hidden above and would show nothing.
    ChallengeShowButton::Parts parts = frame.parts;
    parts.buttonIcon = Ref<Ui::Image>(chests[0]->Get<Ui::Image>());
    return frame.root.Add<GemChallengeHomeButton>({
        .button = parts,
        .startTarget = start,
        .endTarget = end,
        .collectedItemAnimation = BuildCollectedItemAnimation(frame.root),
        .collectableImage = Sprite::Load("gem/gem"),
        .circularProgressBar = ring,
        .timings = {},
        .attentionIcon = attention,
        .claimObject = claim,
        .timeObject = foot,
        .chests = chests,
        .inProgressColor = Kit::ShadesOf(Tone::Gold).top,
        .completedColor = Kit::ShadesOf(Tone::Go).top,
    });
}

// What the controller needs from the rows. Entry i of both arrays belongs to the chest at
// ChestArt[i].
struct ChestRows
{
    std::array<Ref<Ui::Image>, 3> bars;
    std::array<Ref<SceneObject>, 3> chests;
};

/// A row for each chest: the chest, or a tick once it is claimed, and its bar.
ChestRows BuildChestRows(Ui::Node body)
{
    ChestRows rows;
    const auto well = Kit::Well(body).Named("GemChests");
    for (std::size_t index = 0; index < ChestArt.size(); ++index)
    {
        const auto row = well.Row({.spacing = 24}).Height(150);
        const auto place = row.Child("Chest").Size(140);
        // The tick stays in place under the chest, 96 across against 140, so hiding the chest is
        // enough to reveal it.
        Kit::Icon(place, "icons/tick", 96).CenterAt(Anchor::Center);
        rows.chests[index] = Kit::Icon(place, ChestArt[index], 140).CenterAt(Anchor::Center);
        rows.bars[index] = Ref<Ui::Image>(Kit::ProgressBar(row, Tone::Event, 60).fill);
    }
    return rows;
}

// Besides the panel it returns, it fills rows and howManyLeft for the caller, since the controller
// and not the panel writes to them.
Ref<ChallengeMainPanel> BuildMainPanel(Ui::Node parent, ChestRows& rows, Ref<LocalizedRichText>& howManyLeft)
{
    auto dialog = ChallengeDialog(parent, "GemPanel", Title());
    rows = BuildChestRows(dialog.body);
    const auto text = Kit::Body(dialog.body, "");
    howManyLeft = text.Add<LocalizedRichText>();
    // The panel takes its parts by value when it is made, so the button must be set before the Add
    // below.
    dialog.parts.continueButton = ChallengeContinueButton(dialog.body, "GemContinue");
    return dialog.root.Add<GemChallengeViewMain>(dialog.parts);
}

Ref<ChallengeActivatorPanel> BuildActivatorPanel(Ui::Node parent)
{
    auto dialog = ChallengeDialog(parent, "GemActivator", Title());
    const auto well = Kit::WellRow(dialog.body);
    Kit::Glow(well, 600);
    for (const char* art : ChestArt)
        Kit::Icon(well, art, 200);
    Kit::Body(dialog.body, Localized("dez_gem_activator_text",
                                     "Win levels to collect gems. Each chest opens when its bar is full!"));
    dialog.parts.continueButton = ChallengeContinueButton(dialog.body, "GemStart");
    return dialog.root.Add<GemChallengeViewActivator>(dialog.parts);
}

// Only the titled dialog is made, without text or a continue button, because this panel's OnShow
// ends the week and never shows it.
Ref<ChallengeEndedPanel> BuildEndedPanel(Ui::Node parent)
{
    auto dialog = ChallengeDialog(parent, "GemEnded", Title());
    return dialog.root.Add<GemChallengeViewEnded>(dialog.parts);
}

}

Ref<BaseChallengeController> BuildGemChallenge(Ui::Node canvas, Ref<HomeScreenPanel> home)
{
    const auto properties = GameConfiguration::Get().gemProperties.As<GemChallengeProperties>();
    // Both screens share one builder, and each call to it makes a separate button with its own
    // ring and chests.
    properties->homeButtonTemplate = BuildGemButton;
    properties->resultsButtonTemplate = BuildGemButton;

    const auto root = canvas.Child("GemChallenge");
    ChestRows rows;
    Ref<LocalizedRichText> howManyLeft;
    // Has to run before the controller is made: rows and howManyLeft are empty until this call
    // fills them, and the controller's wiring below copies them.
    const auto mainPanel = BuildMainPanel(root, rows, howManyLeft);
    const auto controller = root.Add<GemChallengeController>({
        .challenge =
            {
                .challengeDataManager = root.Add<GemChallengeDataManager>(),
                .challengeActivatorPanel = BuildActivatorPanel(root),
                .challengeMainPanel = mainPanel,
                .challengeEndedPanel = BuildEndedPanel(root),
                .devMenu = BuildGemDevMenu(std::move(home), DevMenuRow),
            },
        .howManyLeftText = howManyLeft,
        .fillBars = rows.bars,
        .chestImages = rows.chests,
    });
    Listen(root, MetaGameEvents::Get().startCollectableHandlers, controller, &GemChallengeController::StartHandler);
    Listen(root, MetaGameEvents::Get().stopCollectableHandlers, controller, &GemChallengeController::StopHandler);
    return controller;
}

}
