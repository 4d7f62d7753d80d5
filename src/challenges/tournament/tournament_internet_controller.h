#pragma once

#include "engine/scene/component.h"
#include "runtime/task.h"

namespace Tumbletile
{

class TournamentDataManager;

namespace Ui
{
class Button;
}

/// Covers the leaderboard with a spinner, or with a page that says there is no connection, until the game's clock is
/// online.
class TournamentInternetController final : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> spinnerTab;
        Ref<SceneObject> noInternetTab;
        Ref<SceneObject> normalTab;
        Ref<Ui::Button> tryInternetAgain;
    };

    /// The first wait of each run, and the later ones.
    static constexpr double FirstWaitSeconds = 2;
    static constexpr double LaterWaitSeconds = 0.5;

    explicit TournamentInternetController(Wiring wiring) : _ui(std::move(wiring)) {}

    void SetRecord(Ref<TournamentDataManager> record) { _record = std::move(record); }

    /// The clock is asked once, before the wait.
    Task<> ShowCorrectScreen();
    void TryInternetAgain();
    void Closed();

    void OnCreate() override;

private:
    Wiring _ui;
    Ref<TournamentDataManager> _record;
};

}
