/*
 * Runs the dialog shown after a lost level, from which the player retries or goes home. Show keeps
 * the two callbacks and the state of the lives, and later events keep that state current while
 * RestartGame decides by it. The medium rectangle is shown along with the dialog, so each way of
 * closing it hides the rectangle too.
 */
#include "scenes/lives/level_failed_lives_panel.h"

#include "ads/helper/mrec_helper.h"
#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/goods/game_inventory_item.h"
#include "metagame/hub/data_manager.h"
#include "metagame/view/duri_radi_durozav_view.h"
#include "scenes/boosters/booster_toggles.h"
#include "scenes/level_end_dialog.h"
#include "ui_toolkit/panels/panel_template.h"

namespace Tumbletile
{
namespace
{

constexpr float AnimationDuration = 0.25f;

Ui::Node BuildNotice(Ui::Node parent, const Kit::Art& heart, const Kit::Text& text)
{
    const auto well = Kit::WellRow(parent);
    Kit::Icon(well, heart, 170);
    Kit::Body(well, text).Grow();
    return well;
}

}

void LevelFailedLivesPanel::OnCreate()
{
    PanelWithBackground::OnCreate();
    _ui.tryAgainButton->OnClick.Add(this, &LevelFailedLivesPanel::RestartGame);
    _ui.closeButton->OnClick.Add(this, &LevelFailedLivesPanel::Close);
}

void LevelFailedLivesPanel::Show(bool hasUnlimitedLives, int livesCount, Callback onPlayLevel, Callback onReturnToHome)
{
    _onPlayLevel = std::move(onPlayLevel);
    _onReturnToHome = std::move(onReturnToHome);
    _currentLivesAmount = livesCount;
    // Goes through the event's handler, so that the flag and the visible notice are set together
    // from the start.
    OnUnlimitedLivesChanged(hasUnlimitedLives);
    // Runs before the panel begins to show and again in the callback below, so Setup has to bear
    // being repeated.
    _ui.boosterToggles->Setup();
    ShowPanel(AnimationDuration, true, [this] {
        _ui.boosterToggles->Setup();
        MrecHelper::ShowOnBottom();
    });
}

void LevelFailedLivesPanel::RestartGame()
{
    // The dialog stays open beneath the lives panel, whose callback only refreshes the count. If
    // that goes from 0 to 1, EnoughLives turns true, and the player's next tap on the button
    // starts the level.
    if (!EnoughLives())
        return DuriRadiDurozavView::Get()->ShowLivesPanel([this] { OnLivesChanged(); }, {});
    MrecHelper::Hide();
    // The callback is handed to HidePanel and not called here, unlike the one in Close.
    HidePanel(_onPlayLevel, AnimationDuration);
}

void LevelFailedLivesPanel::OnNewGame()
{
    // A new game can be announced while this dialog is closed. Without the test, it would then
    // hide a rectangle that belongs to another dialog.
    if (!IsShown())
        return;
    MrecHelper::Hide();
    HidePanel({}, AnimationDuration);
}

// Takes no amount and asks the hub, so it serves both the goods' event and the callback of the
// lives panel.
void LevelFailedLivesPanel::OnLivesChanged()
{
    _currentLivesAmount = DataManager::Get()->LivesCount();
}

// Both notices are built into the dialog, and exactly one of them is active after this.
void LevelFailedLivesPanel::OnUnlimitedLivesChanged(bool hasUnlimitedLives)
{
    _hasUnlimitedLives = hasUnlimitedLives;
    _ui.lifeLostGo->SetActive(!hasUnlimitedLives);
    _ui.unlimitedLivesGo->SetActive(hasUnlimitedLives);
}

void LevelFailedLivesPanel::Close()
{
    MrecHelper::Hide();
    // Going home starts before the dialog begins to hide. The callback may be empty, and then the
    // dialog just closes.
    if (_onReturnToHome)
        _onReturnToHome();
    HidePanel({}, AnimationDuration);
}

Ref<LevelFailedLivesPanel> BuildLevelFailedLivesPanel(Ui::Node parent)
{
    const auto dialog = LevelEndDialog(parent, "LevelFailedPanel");
    Kit::SetText(dialog.title, Localized("dez_level_failed_title", "Level failed"));
    const auto panel = dialog.root.Add<LevelFailedLivesPanel>({
        .panel = DialogPanel(dialog),
        .lifeLostGo =
            BuildNotice(dialog.body, "icons/heart_broken", Localized("level_failed_life_lost", "You lost a life")),
        .unlimitedLivesGo = BuildNotice(dialog.body, "icons/heart_unlimited",
                                        Localized("lives_unlimited", "You have unlimited lives!")),
        .boosterToggles = BuildBoosterToggles(dialog.body),
        .tryAgainButton = Kit::Button(dialog.body, "Retry", Tone::Go, Localized("level_failed_try_again", "Try again")),
        .closeButton = dialog.close,
    });
    // The unlimited state arrives as the event's value and is stored as it is, whereas a change of
    // the amount merely prompts a fresh look at the hub.
    const auto lives = GameInventoryItem::WithKey(ConstantsDEZ::LIVES_KEY);
    Listen(dialog.root, lives->OnItemAmountChanged, panel, &LevelFailedLivesPanel::OnLivesChanged);
    Listen(dialog.root, lives->OnItemUnlimitedStateChanged, panel, &LevelFailedLivesPanel::OnUnlimitedLivesChanged);
    return panel;
}

}
