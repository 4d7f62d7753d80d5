/*
 * Plays the star gain: a label with the number of new stars fades in, waits, flies to its target
 * and vanishes, and then the bar fills. Initialize makes the label once, and each
 * AnimateSynchronous uses it again.
 */
#include "challenges/chests/star_chest_home_button.h"

#include "challenges/widgets/collected_item_animation_home_screen.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "runtime/format.h"
#include "scenes/rewards/reward_animation_properties.h"

namespace Tumbletile
{

namespace
{

constexpr float RestSeconds = 0.1f;

}

// The base takes its parts from the wiring before the wiring is moved into `_ui`.
StarChestHomeButton::StarChestHomeButton(Wiring wiring)
    : BaseChestHomeButton(wiring.button, AnimationOrigin::STAR_CHEST), _ui(std::move(wiring))
{
}

void StarChestHomeButton::Initialize(Ref<ChestChallengeDataManager> challengeDataManager)
{
    BaseChestHomeButton::Initialize(std::move(challengeDataManager));
    _collectedItemAnimation = Instantiate(_ui.collectedItemAnimationTemplate, Owner());
    _collectedItemAnimation->Setup(_ui.collectableImage, "", _ui.startTarget->Position());
}

Task<> StarChestHomeButton::AnimateSynchronous()
{
    // With 12 stars collected and `_currentAmount` at 9, the label shows a gain of 3.
    const int gained = CurrentProgress().collected - _currentAmount;
    // The flag is cleared even when nothing was gained. An opened chest can hold fewer stars than
    // before, and then no label flies.
    if (!std::exchange(_willAnimate, false) || gained <= 0)
        co_return;

    const auto label = _collectedItemAnimation->Owner();
    const auto& timings = _parts.timings;
    _collectedItemAnimation->UpdateText(ToText(gained));
    label->SetActive(true);
    // The last flight left the label at its end target.
    label->SetPosition(_ui.startTarget->Position());
    // `moveToTargetPosition` is a duration, that of the flight. The label is switched off before
    // the bar starts to fill, so the two do not overlap.
    co_await Sequence::Create(this)
        .Append(Tweens::Fade(_collectedItemAnimation->CanvasGroup(), 1, timings.fadeInDuration).From(0.0f))
        .AppendInterval(timings.stayInViewDuration)
        .Append(Tweens::MoveX(label, _ui.endTarget->Position().x, timings.moveToTargetPosition).SetEase(Ease::InBack))
        .AppendCallback([label] { label->SetActive(false); })
        .Append(CreateFillSequence())
        .AppendInterval(RestSeconds);
}

}
