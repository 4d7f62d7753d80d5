/*
 * Runs the trophy button of the home screen, which opens the leaderboard once the player has come
 * far enough and flashes a tooltip before that. The lock is never stored: each click and each
 * refresh works it out again from the hub's level index. The builder at the end makes the widgets
 * and hands them to the component.
 */
#include "platform/leaderboards/leader_board_button.h"

#include "foundation/events/game_event_listener.h"
#include "kit/kit.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "metagame/events/meta_game_events.h"
#include "metagame/hub/data_manager.h"
#include "platform/leaderboards/dez_leader_board_controller.h"

namespace Tumbletile
{

namespace
{

constexpr Color LockedColor = {0.5f, 0.5f, 0.5f, 1};

bool IsUnlocked()
{
    // A missing hub counts as locked. With the limit at 20, index 19 is locked and index 20 is
    // open.
    const auto hub = DataManager::Get();
    return hub && hub->GlobalLevelIndex() >= LeaderBoardButton::UnlockLevelIndex;
}

}

void LeaderBoardButton::OpenLeaderBoard()
{
    DEZLeaderBoardController::Get()->ShowLeaderBoard(LeaderboardTimeScope::AllTime, LeaderboardUserScope::Public);
}

void LeaderBoardButton::TryOpenLeaderBoard()
{
    if (IsUnlocked())
        OpenLeaderBoard();
    else
        ShowTooltip();
}

void LeaderBoardButton::Refresh()
{
    _ui.leaderboardImage->SetColor(IsUnlocked() ? Color::White() : LockedColor);
}

void LeaderBoardButton::OnCreate()
{
    // Scaled to nothing, the tooltip stays out of sight until it is flashed.
    _ui.leaderboardToolkit->SetLocalScale(0);
    _ui.myButton->OnClick.Add(this, &LeaderBoardButton::TryOpenLeaderBoard);

    // The home screen stays active under a level, so being enabled is not the only way of being shown.
    Listen(Owner(), MetaGameEvents::Get().openHomeScreen, this, &LeaderBoardButton::Refresh);
    // Loaded progression can bring another level index, so the colour is worked out again.
    DuriRadiDurozavEventsManager::Get()->OnUserProgressionLoaded.Add(this, [this] { Refresh(); });
}

void LeaderBoardButton::ShowTooltip()
{
    Kit::FlashTooltip(_ui.leaderboardToolkit);
}

Ref<LeaderBoardButton> BuildLeaderBoardButton(Ui::Node parent)
{
    const auto button = Kit::IconButton(parent, "LeaderboardButton", Tone::Calm, "icons/trophy", 150);
    const auto text = Localized("leaderboard_locked", "Unlocks at level {0}").With(LeaderBoardButton::UnlockLevelIndex);
    return button.Add<LeaderBoardButton>({
        .myButton = button,
        .leaderboardToolkit = Kit::Tooltip(button, text),
        .leaderboardImage = button.icon,
    });
}

}
