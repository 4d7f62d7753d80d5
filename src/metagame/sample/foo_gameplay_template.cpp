/*
 * Builds the sample's gameplay screen in code: a HUD canvas with a centred column of labels and
 * buttons, and a row of power-up buttons docked at the bottom. The two local builders make the
 * parts that repeat; one runs here for each power-up, while the other is handed on uncalled, as
 * the template for collectables. All the pieces end up in the wiring of one FooGameplayManager,
 * which is added to the same canvas and returned.
 */
#include "metagame/sample/foo_gameplay_template.h"

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "kit/kit.h"
#include "metagame/sample/foo_power_up_button.h"

namespace Tumbletile::Foo::Core
{

namespace
{

using Kit::Tone;

// The label starts empty; FooPowerUpButton::Setup writes the first text, once there is an item to
// name.
Ref<FooPowerUpButton> BuildPowerUpButton(Ui::Node parent, std::string name)
{
    auto button = Kit::BareButton(parent, std::move(name), {240, 160});
    return button.Add<FooPowerUpButton>({
        .button = button,
        .txt = Kit::Label(button.face, ""),
        .imgLocked = Kit::Icon(button.face, "icons/lock").At(Ui::Anchor::Center),
    });
}

Ref<Ui::Button> BuildCollectableButton(Ui::Node parent)
{
    auto button = parent.Button("Collectable").Size(120);
    button.Icon(Sprite());
    return button;
}

}

Ref<FooGameplayManager> BuildFooGameplay()
{
    auto canvas = Kit::Canvas("FooGameplay", Kit::Layer::Hud);
    // Built hidden, since the screen is to show only while a level is open.
    canvas.Get<Ui::Canvas>()->SetEnabled(false);
    auto column = canvas.Column({.spacing = 30}).At(Ui::Anchor::Center);
    auto powerUps = canvas.Row({.spacing = 20}).Dock(Ui::Edge::Bottom, 240);
    // One label fills both `timeFrozenParent` and `txtFrozenRemaining`, so it is made ahead of the
    // wiring, and switching the parent off also hides the text.
    auto frozen = Kit::Label(column, "").Named("Frozen").Height(70);
    // Braced initialisers run in written order, so moving a field here also changes the order in
    // which the widgets are created.
    return canvas.Add<FooGameplayManager>({
        .gameCanvas = canvas,
        .txtCoins = Kit::Label(column, "").Height(70),
        .txtTimeRemaining = Kit::Label(column, "").Height(70),
        .timeFrozenParent = frozen,
        .txtFrozenRemaining = frozen,
        .collectableTemplate = BuildCollectableButton,
        .collectablesParent = column.Row({.spacing = 20}),
        .btnLevelWon = Kit::Button(column, "WinButton", Tone::Go, "Win"),
        .btnLevelLostMoves = Kit::Button(column, "LoseButton", Tone::Danger, "Lose"),
        .btnLevelVisualyCompleted = Kit::Button(column, "CompleteButton", Tone::Calm, "Complete"),
        .btnPause = Kit::Button(column, "PauseButton", Tone::Calm, "Pause"),
        .bottomHud = powerUps.Add<Ui::CanvasGroup>(),
        .btnPowerUp1 = BuildPowerUpButton(powerUps, "PowerUp1Button"),
        .btnPowerUp2 = BuildPowerUpButton(powerUps, "PowerUp2Button"),
        .btnPowerUp3 = BuildPowerUpButton(powerUps, "PowerUp3Button"),
        .btnFreeze = BuildPowerUpButton(powerUps, "FreezeButton"),
    });
}

}
