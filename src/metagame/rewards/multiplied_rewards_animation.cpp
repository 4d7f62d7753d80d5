/*
 * Builds the multiplier text with its sparkles and animates it: the text climbs over the whole
 * duration and fades in during the first half.
 */
#include "metagame/rewards/multiplied_rewards_animation.h"

#include "engine/particles/particle_emitter.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/tween/tweens.h"
#include "kit/effects.h"
#include "kit/labels.h"

namespace Tumbletile
{

namespace
{

constexpr float StartHeight = 10;
constexpr float RestingHeight = 150;

}

Sequence MultipliedRewardsAnimation::PlayAnimation(int multiplier, float duration)
{
    const auto label = _wiring.multipliedText;
    // The label stays hidden while the sequence is paused; the callback at its start shows it.
    label->Owner()->SetActive(false);
    label->SetText(Format(MultipliedText, multiplier));
    return Sequence::Create(this)
        .AppendCallback([this, label] {
            // The caller may have switched the whole object off, as RewardView does, so the owner
            // is activated as well as the label.
            Owner()->SetActive(true);
            label->Owner()->SetActive(true);
            _wiring.particles->Play();
        })
        .Append(Tweens::LocalMoveY(label->Owner(), RestingHeight, duration).From(StartHeight))
        .Join(Tweens::Fade(label, 1, duration / 2).From(0.0f))
        .Pause();
}

Ref<MultipliedRewardsAnimation> BuildMultipliedRewardsAnimation(Ui::Node parent)
{
    auto root = parent.Child("Multiplier");
    auto sparkles = Kit::Sparkles(root);
    auto label =
        Kit::Label(root, "", {.size = 110, .color = Kit::Palette::Sunlight}).Size(260, 130).At(Ui::Anchor::Center);
    return root.Add<MultipliedRewardsAnimation>({.multipliedText = label, .particles = sparkles});
}

}
