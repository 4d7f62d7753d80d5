/*
 * Fades a white graphic up to a faint alpha and back, with its canvas enabled for the length of
 * the sequence. The builder puts canvas, graphic and component on one node, so both references
 * lead to the same object.
 */
#include "level_hud/popups/overlay_white_image.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas.h"
#include "tile_match/level_data/animation_timings.h"

namespace Tumbletile
{

void OverlayWhiteImage::OnCreate()
{
    _parts.overlayCanvas->SetEnabled(false);
    _parts.overlayWhiteImage->SetAlpha(0);
}

void OverlayWhiteImage::AnimateOverlayWhiteImage()
{
    constexpr float Brightest = 0.11f;
    const float duration = AnimationTimings::Get()->overlayWhiteImageDuration;
    _parts.overlayCanvas->SetEnabled(true);
    // Without this, an older flash would finish first and switch the canvas off in the middle of
    // the new one.
    _sequence.Kill();
    _sequence = Sequence::Create(this)
                    .Append(Tweens::Fade(_parts.overlayWhiteImage, Brightest, duration))
                    .Append(Tweens::Fade(_parts.overlayWhiteImage, 0, duration))
                    .OnComplete([this] { _parts.overlayCanvas->SetEnabled(false); });
}

Ref<OverlayWhiteImage> BuildOverlayWhiteImage(Ui::Node parent)
{
    const auto flash = parent.Block(Color::White()).Named("WhiteFlash").NoTaps().With<Ui::Canvas>();
    return flash.Add<OverlayWhiteImage>({.overlayCanvas = flash, .overlayWhiteImage = flash});
}

}
