#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

class TournamentLeaderboardEntry;

namespace Ui
{
class ScrollView;
}

/// The sticky player row of a leaderboard: while the player's row is scrolled past the top or the bottom edge, its
/// content hangs at that edge, so that the player always sees their place. The row keeps its slot in the list.
class TournamentWebView final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::ScrollView> scrollRect;
        /// At the top and the bottom edge of what is in sight, each as large as a row.
        Ref<SceneObject> topBar;
        Ref<SceneObject> botBar;
    };

    enum class Place
    {
        None,
        Top,
        Bottom,
        Middle,
    };

    explicit TournamentWebView(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Scrolls to the top, and forgets where the content was.
    void ResetView();
    /// Also gives the content back to its row, and forgets the row.
    void Clear();
    void SetPlayerEntry(Ref<TournamentLeaderboardEntry> entry);
    const Ref<TournamentLeaderboardEntry>& TargetChild() const { return _targetChild; }
    Place ContentPlace() const { return _place; }

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void PositionPlayerEntry();
    void MoveContentTo(Place place, const Ref<SceneObject>& parent);

    Wiring _ui;
    Ref<TournamentLeaderboardEntry> _targetChild;
    Place _place = Place::None;
};

}
