/*
 * Drives one reusable label: each call restarts it at a new place, lets it rise, grow and fade,
 * and hides it again.
 */
#include "level_hud/flights/amount_text_animated.h"

#include "engine/tween/graphic_tweens.h"
#include "kit/labels.h"
#include "runtime/format.h"

namespace Tumbletile
{

void AmountTextAnimated::Animate(int amount, Vector3 startPosition)
{
    const auto label = Owner();
    const float duration = _settings.animDuration;
    // An earlier rise may still be running; left alone, it would keep moving the label and hide it
    // too soon.
    _rise.Kill();
    _settings.textComponent->SetText(Format(AMOUNT_FORMAT, amount));
    _settings.canvasGroup->SetAlpha(1);
    label->SetActive(true);
    label->SetPosition(startPosition);
    label->SetLocalScale(1);

    // Read after SetPosition, so the rise is in local units from the new place: a local y of 100
    // ends at 320.
    const float top = label->LocalPosition().y + _settings.moveUpDistance;
    _rise = Sequence::Create(this)
                .Append(Tweens::LocalMoveY(label, top, duration).SetEase(_settings.moveEase))
                .Join(Tweens::Scale(label, _settings.scaleUpAmount, duration).SetEase(_settings.scaleEase))
                .Join(Tweens::Fade(_settings.canvasGroup, 0, duration).SetEase(_settings.fadeOutEase))
                .OnComplete([label] { label->SetActive(false); });
}

Ref<AmountTextAnimated> BuildAmountText(Ui::Node parent)
{
    const auto label = Kit::Title(parent, "", Tone::Gold, 84).Named("EarnedAmount").Size(480, 120);
    return label.At(Ui::Anchor::Center)
        .Hidden()
        .Add<AmountTextAnimated>({.canvasGroup = label, .textComponent = label});
}

}
