#pragma once

#include "challenges/core/mini_game_reward_calculator.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "runtime/task.h"
#include "runtime/time_span.h"

namespace Tumbletile
{

namespace Ui
{
class Button;
class Label;
}

/// The bubble that lists a place's prizes. All rows of a leaderboard share it; a press anywhere hides it.
class TournamentTooltip final : public Component
{
public:
    struct Line
    {
        Ref<SceneObject> holder;
        Ref<Ui::Label> text;
    };

    struct Wiring
    {
        Ref<SceneObject> tooltipObject;
        Line coins;
        Line powerUp1;
        Line unlimited;
        Line powerUp3;
        Line powerUp2;
        Line booster1;
        Line extraTime;
    };

    static constexpr float ShowSeconds = 0.2f;
    static constexpr float HideSeconds = 0.1f;

    explicit TournamentTooltip(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The position is the world's.
    void ShowTooltip(Vector3 position, const TooltipDescriptions& rewards);
    void HideTooltip();
    bool IsOpen() const { return _open; }

    /// A whole number of minutes; zero for a text that is not one.
    static TimeSpan MakeStringTimeSpan(const std::string& text);
    /// "1d 2h", "2h", "1h 30m" or "45m".
    static std::string ChangeTimeRemaining(TimeSpan span);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Task<> PopIn();

    Wiring _ui;
    bool _open = false;
};

/// The gift on a row of the first ten, which shows the tooltip of its place's prizes.
class TournamentGiftButton final : public Component
{
public:
    explicit TournamentGiftButton(Ref<Ui::Button> myButton) : _myButton(std::move(myButton)) {}

    void SetDescription(Ref<TournamentTooltip> tooltip, TooltipDescriptions description);
    void ShowTooltipHere();

    void OnCreate() override;

private:
    Ref<Ui::Button> _myButton;
    Ref<TournamentTooltip> _tournamentTooltip;
    TooltipDescriptions _description;
};

}
