#include "ui_toolkit/settings/views/zq_toggle_switch.h"

#include "engine/tween/graphic_tweens.h"
#include "kit/frames.h"

#include <cmath>

namespace Tumbletile
{

void ZqToggleSwitch::OnCreate()
{
    const auto toggle = Owner()->Get<Ui::Toggle>();
    Jump(toggle->IsOn());

    // Every change jumps; one that is announced then goes back and slides.
    toggle->OnShowValue.Add(this, &ZqToggleSwitch::Jump);
    toggle->OnValueChanged.Add(this, &ZqToggleSwitch::Slide);
}

float ZqToggleSwitch::ThumbPlace(bool on) const
{
    const float offset = _ui.thumbBall->Width() * 0.95f * 0.5f;
    return on ? offset : -offset;
}

void ZqToggleSwitch::Jump(bool on)
{
    Tweens::Kill(_ui.switchTrack);
    Tweens::Kill(_ui.thumbBall->Owner());
    _previousX = _ui.thumbBall->AnchoredPosition().x;
    _previousColor = _ui.switchTrack->GetColor();
    _ui.switchTrack->SetColor(on ? _ui.activeColor : _ui.inactiveColor);
    _ui.thumbBall->SetAnchoredPosition(_ui.thumbBall->AnchoredPosition().WithX(ThumbPlace(on)));
}

void ZqToggleSwitch::Slide(bool on)
{
    const float duration = _ui.animDuration * std::abs(ThumbPlace(on) - _previousX) / (2 * ThumbPlace(true));
    Tweens::Tint(_ui.switchTrack, _ui.switchTrack->GetColor(), duration)
        .From(_previousColor)
        .SetDelay(0.25f * duration)
        .SetUnscaled();
    Tweens::AnchoredMoveX(_ui.thumbBall, ThumbPlace(on), duration).From(_previousX).SetUnscaled();
}

Ui::Node BuildToggleSwitch(Ui::Node parent)
{
    constexpr float Height = 72;
    const Ui::Node root = parent.Child("Switch").Size(160, Height).With<Ui::Toggle>().NoTaps();
    const Ui::Node track = root.Icon(Kit::Frames::Rounded(Height / 2));
    root.Icon(Kit::Frames::Outline(Height / 2, 5)).Tint(Kit::Palette::Ink.WithAlpha(0.25f));
    root.Add<ZqToggleSwitch>({
        .switchTrack = track,
        .thumbBall = root.Icon(Kit::Frames::GlossyDisc(Tone::Card), 90).Offset({0, -3}),
        .activeColor = Color::Hex(0x62C936),
        .inactiveColor = Color::Hex(0xC4A577),
    });
    return root;
}

}
