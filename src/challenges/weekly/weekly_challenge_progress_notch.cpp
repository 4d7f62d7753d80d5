/*
 * Supplies the weekly challenge's numbers, picture and active state to the notch's shared drawing
 * code. The base pulls them through the four overrides when the notch starts, before its panel
 * shows and on a forced update. The countdown takes another path: it is rewritten here at every
 * fixed update while the notch is visible.
 */
#include "challenges/weekly/weekly_challenge_progress_notch.h"

#include "challenges/core/time_left_text.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_week_loader.h"
#include "kit/kit.h"

namespace Tumbletile
{

WeeklyChallengeProgressNotch::WeeklyChallengeProgressNotch(Wiring wiring)
    : BaseChallengeProgressNotch(std::move(wiring.notch)), _timeRemainingText(std::move(wiring.timeRemainingText))
{
}

void WeeklyChallengeProgressNotch::OnFixedUpdate()
{
    // Visibility is what the base set at its last update, so a challenge that has just become
    // active gets no countdown until the next one.
    if (IsVisible())
        _timeRemainingText->SetText(
            TimeLeftText::UntilLastMinute(WeeklyChallengeController::Get()->TimeUntilEndOfEvent()));
}

bool WeeklyChallengeProgressNotch::IsChallengeActive() const
{
    return WeeklyChallengeController::Get()->IsActive();
}

Sprite WeeklyChallengeProgressNotch::GetChallengeCollectableSprite() const
{
    return WeeklyChallengeWeekLoader::Instance()->CollectableSprite();
}

int WeeklyChallengeProgressNotch::CurrentValue() const
{
    return WeeklyChallengeController::Get()->TierProgress().collected;
}

int WeeklyChallengeProgressNotch::RequiredValue() const
{
    return WeeklyChallengeController::Get()->TierProgress().required;
}

Ref<WeeklyChallengeProgressNotch> BuildWeeklyProgressNotch(Ui::Node parent)
{
    const NotchFrame frame = BuildNotchFrame(parent, "WeeklyNotch", Kit::ShadesOf(Tone::Gold).top);
    return frame.root.Add<WeeklyChallengeProgressNotch>(
        {.notch = frame.parts, .timeRemainingText = frame.timeRemainingText});
}

}
