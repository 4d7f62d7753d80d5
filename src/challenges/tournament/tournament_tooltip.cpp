/*
 * Fills one prize bubble with the amounts of the place that was pressed, pops it up there and
 * shrinks it on the next press. A gift button keeps its place's description and the bubble, and
 * passes both a position and that description to the bubble on a click. Opening runs as a routine
 * over several frames, and the bubble counts as open once that routine has ended.
 */
#include "challenges/tournament/tournament_tooltip.h"

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/waits.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "runtime/format.h"
#include "runtime/strings.h"

#include <charconv>

namespace Tumbletile
{

void TournamentTooltip::OnCreate()
{
    _ui.tooltipObject->SetLocalScale(Vector3());
}

void TournamentTooltip::OnUpdate()
{
    // The flag turns true at the end of PopIn, so the press that opens the bubble does not also
    // close it.
    if (_open && Input::PointerDown())
        HideTooltip();
}

void TournamentTooltip::ShowTooltip(Vector3 position, const TooltipDescriptions& rewards)
{
    const auto show = [](const Line& line, bool has, const std::string& amount) {
        line.holder->SetActive(has);
        line.text->SetText(amount);
    };
    show(_ui.coins, rewards.HasCoins, rewards.CoinsAmount);
    show(_ui.powerUp1, rewards.HasPowerUp1, rewards.PowerUp1Amount);
    show(_ui.unlimited, rewards.HasUnlimitedLives,
         ChangeTimeRemaining(MakeStringTimeSpan(rewards.UnlimitedLivesAmount)));
    show(_ui.powerUp3, rewards.HasPowerUp3, rewards.PowerUp3Amount);
    show(_ui.powerUp2, rewards.HasPowerUp2, rewards.PowerUp2Amount);
    show(_ui.booster1, rewards.HasBooster1, rewards.Booster1Amount);
    show(_ui.extraTime, rewards.HasExtraTime, rewards.ExtraTimeAmount);

    // A shrink still running from the last hide would work against the new pop.
    Tweens::Kill(_ui.tooltipObject);
    _ui.tooltipObject->SetPosition(position);
    StartRoutine(PopIn());
}

Task<> TournamentTooltip::PopIn()
{
    // The bubble takes its new size in the frame after its lines change.
    co_await DelayFrames(1);
    Ui::Layout::Flush();
    co_await DelayFrames(1);
    co_await Tweens::Scale(_ui.tooltipObject, 1, ShowSeconds);
    _open = true;
}

void TournamentTooltip::HideTooltip()
{
    _open = false;
    // A PopIn that still waits would otherwise scale the bubble up again after the hide.
    StopAllRoutines();
    Tweens::Kill(_ui.tooltipObject);
    Tweens::Scale(_ui.tooltipObject, 0, HideSeconds);
}

TimeSpan TournamentTooltip::MakeStringTimeSpan(const std::string& text)
{
    int minutes = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), minutes);
    // Parsing stops at the first character that is no digit, so "30m" ends early and gives zero,
    // as does an empty text. "90" gives 90 minutes.
    if (error != std::errc() || end != text.data() + text.size())
        return TimeSpan();
    return TimeSpan::FromMinutes(minutes);
}

std::string TournamentTooltip::ChangeTimeRemaining(TimeSpan span)
{
    // From a day on the minutes are dropped: 1530 minutes read "1d 1h".
    if (span.Days() >= 1)
        return Format("{0}d {1}h", span.Days(), span.Hours());
    if (span.TotalHours() < 1)
        return Format("{0}m", span.Minutes());
    if (span.Minutes() == 0)
        return Format("{0}h", span.Hours());
    return Format("{0}h {1}m", span.Hours(), span.Minutes());
}

void TournamentGiftButton::OnCreate()
{
    _myButton->OnClick.Add(this, &TournamentGiftButton::ShowTooltipHere);
}

void TournamentGiftButton::SetDescription(Ref<TournamentTooltip> tooltip, TooltipDescriptions description)
{
    _tournamentTooltip = std::move(tooltip);
    _description = std::move(description);
}

void TournamentGiftButton::ShowTooltipHere()
{
    if (_tournamentTooltip)
        _tournamentTooltip->ShowTooltip(_myButton->Owner()->Position(), _description);
}

}
