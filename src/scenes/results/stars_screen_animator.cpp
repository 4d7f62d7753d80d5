/*
 * Plays the short star screen in and out with tween sequences. The constructor records where the
 * moving parts rest, SetupBeforeShow puts them back and hides them, and StarsScreenSequence then
 * plays the entrance, a pause and the exit. SetupBeforeShow has to run before each play, because
 * the exit leaves the parts displaced.
 */
#include "scenes/results/stars_screen_animator.h"

#include "engine/scene/waits.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "metagame/events/duri_radi_durozav_events_manager.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{
namespace
{

constexpr float ElementAnimDuration = 0.3f;

// The target is fixed when the tween is created, not when it starts, so moves chained in one
// sequence do not add up.
Tween MoveBy(const Ref<SceneObject>& object, float distance, float duration)
{
    return Tweens::LocalMoveY(object, object->LocalPosition().y + distance, duration);
}

Sequence RiseIn(const Ref<Ui::CanvasGroup>& group)
{
    // The present height is taken as the goal, so the group must be at rest when this is built: at
    // 300 it rises from 220 to 300.
    const float rest = group->Owner()->LocalPosition().y;
    return Sequence::Create(group)
        .Append(Tweens::Fade(group, 1, 0.2f))
        .Join(Tweens::LocalMoveY(group->Owner(), rest, 0.2f).From(rest - 80));
}

void PlayStarSound(int index)
{
    if (index == 1)
        DezAudioManager::Get()->BigStar();
    else
        DezAudioManager::Get()->SmallStar();
}

}

// Must run while the layout is still at rest, since the positions found now are restored before
// each show. The star images are left out, as only their parents move.
StarsScreenAnimator::StarsScreenAnimator(Wiring wiring) : _ui(std::move(wiring))
{
    const auto remember = [this](const Ref<SceneObject>& object) {
        auto& rect = Ui::RectTransform::Of(*object);
        _restPositions.emplace_back(rect, rect.AnchoredPosition());
    };
    remember(_ui.ribbonCanvasGroup->Owner());
    remember(_ui.timeCanvasGroup->Owner());
    for (const auto& star : _ui.stars)
        remember(star.parent);
}

void StarsScreenAnimator::SetupBeforeShow()
{
    for (const auto& group : {_ui.timeCanvasGroup, _ui.ribbonCanvasGroup, _ui.canvasGroup})
        group->SetAlpha(0);
    for (const auto& star : _ui.stars)
    {
        star.image->SetAlpha(0);
        // Stays inactive until the star's own tween starts, so stars that were not earned never
        // appear.
        star.image->Owner()->SetActive(false);
        star.particles->SetActive(false);
    }
    for (const auto& [rect, position] : _restPositions)
        rect->SetAnchoredPosition(position);
}

Task<> StarsScreenAnimator::StarsScreenSequence(int levelStars)
{
    Owner()->SetActive(true);
    _ui.canvasGroup->SetAlpha(1);
    DuriRadiDurozavEventsManager::Get()->OnStarsScreenShow();
    // The ribbon takes 0 to 0.2 seconds and the time 0.2 to 0.4. Stars start at 0.2 and need 0.3
    // each, so three of them end at 1.1.
    co_await Sequence::Create(this).Append(RibbonTimeAppearSequence()).Insert(0.2f, StarsAppearSequence(levelStars));
    co_await Delay(0.5);
    // With three stars the last one starts at 0.2 and ends at 0.5, together with the fade of the
    // whole screen.
    co_await Sequence::Create(this)
        .Append(StarsDisappearSequence(levelStars))
        .Insert(0.2f, RibbonTimeDisappearSequence())
        .Insert(0.3f, Tweens::Fade(_ui.canvasGroup, 0, 0.2f));
    Owner()->SetActive(false);
}

Sequence StarsScreenAnimator::RibbonTimeAppearSequence()
{
    return Sequence::Create(this).Append(RiseIn(_ui.ribbonCanvasGroup)).Append(RiseIn(_ui.timeCanvasGroup));
}

// Zero stars give an empty sequence. More stars than the wiring holds make at() throw
// std::out_of_range.
Sequence StarsScreenAnimator::StarsAppearSequence(int levelStars)
{
    auto sequence = Sequence::Create(this);
    for (int index = 0; index < levelStars; ++index)
    {
        const Star star = _ui.stars.at(index);
        const auto object = star.image->Owner();
        // Captures copies, because it runs after the loop has ended. It fires when the fade
        // completes at 0.2 seconds, 0.1 before the scaling settles.
        const auto sparkle = [star, index] {
            star.particles->SetActive(true);
            PlayStarSound(index);
        };
        sequence
            .Append(Tweens::Scale(object, 1, ElementAnimDuration).From(2).SetEase(Ease::OutBack).OnStart([object] {
                object->SetActive(true);
            }))
            .Join(Tweens::Fade(star.image, 1, ElementAnimDuration - 0.1f).OnComplete(sparkle));
    }
    return sequence;
}

Sequence StarsScreenAnimator::StarsDisappearSequence(int levelStars)
{
    auto sequence = Sequence::Create(this);
    for (int index = 0; index < levelStars; ++index)
        sequence.Insert(0.1f * static_cast<float>(index),
                        MoveBy(_ui.stars.at(index).parent, 200, ElementAnimDuration).SetEase(Ease::InBack));
    return sequence;
}

// Both ribbon targets come from the same starting height: from 100 it dips to 90 and then rises to
// 120, not 110. The time drops by 20 during that second move.
Sequence StarsScreenAnimator::RibbonTimeDisappearSequence()
{
    const auto ribbon = _ui.ribbonCanvasGroup->Owner();
    return Sequence::Create(this)
        .Append(MoveBy(ribbon, -10, 0.1f))
        .Append(MoveBy(ribbon, 20, 0.1f))
        .Join(MoveBy(_ui.timeCanvasGroup->Owner(), -20, 0.1f));
}

}
