/*
 * Animates one icon in two steps: Appear grows it in place, then Move hops it and sends it to the
 * landing height. Both return tasks, so a caller can run many icons at once and wait for all.
 */
#include "level_hud/flights/reward_animation_component.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas_group.h"
#include "ui_toolkit/audio/dez_audio_manager.h"

namespace Tumbletile
{

Task<> RewardAnimationComponent::Appear(const AnimationTimingProperties& appearProperties,
                                        const Template<SceneObject>& particles)
{
    Owner()->SetLocalScale(0);
    Instantiate(particles, Owner())->SetAsFirstSibling();
    return Tweens::Scale(Owner(), 1.35f, appearProperties.duration)
        .SetEase(appearProperties.ease)
        .SetDelay(0.1f)
        .AsTask();
}

Task<> RewardAnimationComponent::Move(const Flight& flight)
{
    constexpr float CloseToEnd = 0.7f;
    const auto icon = Owner();
    const auto& up = flight.moveUpProperties;
    const auto& down = flight.moveDownProperties;
    // The hop is turned from canvas into world units, and in reverse goes down: 60 at a scale of
    // 0.5 gives 30 or -30.
    const float hop = flight.moveUpValue * icon->Parent()->WorldScale().y * (flight.reverseDestination ? -1 : 1);

    // Only y changes, so each icon stays in its own column.
    const auto legs = Sequence::Create(this)
                          .Append(Tweens::MoveY(icon, icon->Position().y + hop, up.duration).SetEase(up.ease))
                          .Append(Tweens::MoveY(icon, flight.destination.y, down.duration).SetEase(down.ease));
    // With legs of 0.3 s and 0.35 s, the fade starts at 0.475 s and ends with the landing at 0.65
    // s.
    if (flight.fadeOut)
        legs.Insert(up.duration + down.duration / 2,
                    Tweens::Fade(icon->GetOrAdd<Ui::CanvasGroup>(), 0, down.duration / 2));
    if (flight.onCloseToEnd)
        legs.InsertCallback(CloseToEnd * (up.duration + down.duration), flight.onCloseToEnd);
    // The flight is held by reference and may be gone at the landing, so its sound index is
    // copied.
    legs.OnComplete([icon, sound = flight.indexForAudioToPlay] {
        DezAudioManager::Get()->ItemLandsOnPlayButton(sound);
        icon->Destroy();
    });
    return legs.AsTask();
}

}
