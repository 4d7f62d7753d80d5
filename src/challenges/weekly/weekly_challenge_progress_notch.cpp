#include "challenges/weekly/weekly_challenge_progress_notch.h"

#include "challenges/core/time_left_text.h"
#include "challenges/weekly/weekly_challenge_controller.h"
#include "challenges/weekly/weekly_challenge_week_loader.h"
#include "challenges/widgets/circular_progress_bar.h"
#include "engine/ui/layout_element.h"
#include "kit/kit.h"

namespace Tumbletile
{

WeeklyChallengeProgressNotch::WeeklyChallengeProgressNotch(Wiring wiring)
    : BaseChallengeProgressNotch(std::move(wiring.notch)), _timeRemainingText(std::move(wiring.timeRemainingText))
{
}

void WeeklyChallengeProgressNotch::OnFixedUpdate()
{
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
    const auto root = parent.Child("WeeklyNotch").Size(180, 200);
    const auto ring = BuildCircularProgressBar(root, 170, Kit::ShadesOf(Tone::Gold).top);
    Ui::Node(ring).At(Ui::Anchor::Top);
    const auto timer = Kit::Pill(root, "", {.size = {180, 52}});
    timer.At(Ui::Anchor::Bottom);
    return root.Add<WeeklyChallengeProgressNotch>({
        .notch = {.canvasGroup = root,
                  .layoutElement = root->GetOrAdd<Ui::LayoutElement>(),
                  .circularProgressBar = ring,
                  .collectableImage = Kit::Icon(ring, {}, 84).CenterAt(Ui::Anchor::Center)},
        .timeRemainingText = timer.label,
    });
}

}
