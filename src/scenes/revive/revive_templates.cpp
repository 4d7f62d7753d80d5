/*
 * Builds the node tree of both revive panels and hands its pieces to the panel component.
 * BuildParts makes what the two have in common, and each public builder wraps it in a
 * LevelEndDialog and attaches its own component to the dialog's root. The rewarded variant also
 * gets a row with two exits.
 */
#include "scenes/revive/revive_templates.h"

#include "kit/kit.h"
#include "metagame/hub/data_manager.h"
#include "scenes/give_up/what_you_will_lose_box.h"
#include "scenes/level_end_dialog.h"
#include "scenes/play_button/level_badge_view.h"
#include "scenes/revive/revive_panel.h"
#include "scenes/revive/revive_panel_rewarded.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{
namespace
{

// Shared by the coins and the video button, so one can take the other's place without a change of
// size.
constexpr Vector2 OfferButton = {700, 160};

Ui::Node BuildTimeIsUp(Ui::Node parent)
{
    const auto offer = parent.Column({.spacing = 24}).Named("TimeIsUp");
    // The label follows the constant: a value of 30 would read "+30".
    Kit::Item(Kit::Well(offer), "icons/extra_time", Format("+{0}", DataManager::SecondsForCoinRevive), 230);
    Kit::Body(offer, Localized("revive_time_offer", "Get more time and keep playing"));
    return offer;
}

Ui::Node BuildOutOfSpace(Ui::Node parent)
{
    const auto offer = parent.Column({.spacing = 24}).Named("OutOfSpace");
    const auto tiles = Kit::Well(offer).Child("Tiles").Height(230);
    Kit::TileIcon(tiles, "🐸", 180).CenterAt(Ui::Anchor::Center, {-170, -8}).Rotate(12);
    Kit::TileIcon(tiles, "🍩", 180).CenterAt(Ui::Anchor::Center, {170, -8}).Rotate(-12);
    Kit::TileIcon(tiles, "🍓", 196).CenterAt(Ui::Anchor::Center, {0, 8});
    Kit::Body(offer, Localized("revive_space_offer", "Put the tiles back and keep playing"));
    return offer;
}

// The order of the calls is the order of the children in the dialog's body: badge, offer, give-up
// box, coins, video. The two offers are built in one container, and the panel receives the
// container as well as each offer, so they can be switched separately.
ARevivePanel::Parts BuildParts(const Kit::DialogParts& dialog)
{
    const auto badge = BuildLevelBadge(dialog.body);
    const auto offer = dialog.body.Column().Named("Offer");
    const auto giveUp = dialog.body.Column().Named("GiveUp");
    const auto coins = Kit::Button(dialog.body, "ReviveCoins", Tone::Go, " ", {.size = OfferButton});
    const auto video = Kit::VideoButton(dialog.body, "ReviveVideo", " ", OfferButton);
    return {
        .panel = DialogPanel(dialog),
        .titleText = dialog.title,
        .levelBadge = badge,
        .closeButton = dialog.close,
        .reviveCoinsButton = coins,
        .reviveUsingCoinsText = coins.label,
        .reviveVideoButton = video,
        .reviveWatchingVideoText = video.label,
        .reviveRewardDataObject = offer,
        .timeIsUpDataObject = BuildTimeIsUp(offer),
        .outOfSpaceDataObject = BuildOutOfSpace(offer),
        .whatYouWillLoseObject = giveUp,
        .whatYouWillLoseBox = BuildWhatYouWillLoseBox(giveUp),
    };
}

}

Ref<ARevivePanel> BuildRevivePanel(Ui::Node parent)
{
    const auto dialog = LevelEndDialog(parent, "RevivePanel");
    return dialog.root.Add<RevivePanel>(BuildParts(dialog));
}

Ref<ARevivePanel> BuildRevivePanelRewarded(Ui::Node parent)
{
    const auto dialog = LevelEndDialog(parent, "RevivePanel");
    // Must come before the row of exits, so that home and retry are added after the shared
    // buttons.
    const auto parts = BuildParts(dialog);
    const auto exits = dialog.body.Row({.spacing = 60, .align = Ui::Anchor::Center});
    return dialog.root.Add<RevivePanelRewarded>({
        .revive = parts,
        .homeButton = Kit::IconButton(exits, "ReviveHome", Tone::Calm, "glyphs/home"),
        .replayButton = Kit::IconButton(exits, "Retry", Tone::Calm, "glyphs/restart"),
    });
}

}
