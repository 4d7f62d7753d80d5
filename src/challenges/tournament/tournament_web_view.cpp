/*
 * Keeps the player's row in sight by moving its content, not the row, between the list and two
 * edge bars. Each late update compares the row's height with the bars and hangs the content on the
 * bar it has passed, or back in the row. The content must return to its row before another row is
 * taken or the view is cleared.
 */
#include "challenges/tournament/tournament_web_view.h"

#include "challenges/tournament/tournament_leaderboard_entry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/scroll_view.h"

namespace Tumbletile
{

void TournamentWebView::OnEnable()
{
    ResetView();
}

void TournamentWebView::ResetView()
{
    _place = Place::None;
    _ui.scrollRect->SetVerticalNormalizedPosition(1);
}

void TournamentWebView::Clear()
{
    ResetView();
    if (_targetChild)
        _targetChild->TakeBackContent();
    _targetChild = nullptr;
}

void TournamentWebView::SetPlayerEntry(Ref<TournamentLeaderboardEntry> entry)
{
    if (_targetChild)
        _targetChild->TakeBackContent();
    _targetChild = std::move(entry);
    _place = Place::None;
}

void TournamentWebView::OnLateUpdate()
{
    if (_targetChild)
        PositionPlayerEntry();
}

void TournamentWebView::PositionPlayerEntry()
{
    // The row is measured, since its content may already hang on a bar and would then never seem
    // to leave the edge.
    const float y = _targetChild->Owner()->Position().y;
    if (y >= _ui.topBar->Position().y)
        MoveContentTo(Place::Top, _ui.topBar);
    else if (y <= _ui.botBar->Position().y)
        MoveContentTo(Place::Bottom, _ui.botBar);
    else
        MoveContentTo(Place::Middle, _targetChild->Owner());
}

void TournamentWebView::MoveContentTo(Place place, const Ref<SceneObject>& parent)
{
    const Ref<SceneObject>& content = _targetChild->MainContent();
    // The parent is compared too, because the content can be moved elsewhere while the place stays
    // the same.
    if (_place == place && content->Parent() == parent)
        return;
    _place = place;
    content->SetParent(parent, Keep::LocalPose);
    content->SetLocalPosition({});
}

}
