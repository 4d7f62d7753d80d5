/*
 * Fades a notice in, holds it and fades it out, with a flag that turns away requests until the
 * sequence has completed. The spinner turns in a separate endless tween, which the end of the
 * sequence has to kill.
 */
#include "level_hud/popups/loading_notification_system.h"

#include "engine/tween/graphic_tweens.h"
#include "kit/kit.h"
#include "platform/localization/localized_rich_text.h"

namespace Tumbletile
{

void LoadingNotificationSystem::ShowNotificationWithText(std::string textKey, std::string textFallback,
                                                         float keepNotificationOnTime)
{
    if (_isActiveTween)
        return;
    _isActiveTween = true;
    _parts.notificationText->SetLocalizationKey(std::move(textKey), std::move(textFallback));
    // Two turns take twice the keep time, so the wheel makes one turn per keep time: with 1.5
    // seconds, 720 degrees in 3.
    const Tween spin =
        Tweens::LocalRotate(_parts.spinnerImage->Owner(), -720, 2 * keepNotificationOnTime, RotateMode::Beyond360)
            .SetRelative()
            .SetEase(Ease::Linear)
            .SetLoops(Endless);
    Sequence::Create(this)
        .Append(Tweens::Fade(_parts.wholeNotificationCanvasGroup, 1, _parts.fadeSpeed))
        .AppendInterval(keepNotificationOnTime)
        .Append(Tweens::Fade(_parts.wholeNotificationCanvasGroup, 0, _parts.fadeSpeed))
        .SetUnscaled()
        .OnComplete([this, spin] {
            // Left alive, the endless spin would go on unseen and the next notice would add
            // another.
            spin.Kill();
            _isActiveTween = false;
        });
}

Ref<LoadingNotificationSystem> BuildLoadingNotification(Ui::Node parent)
{
    // The notice starts transparent and is never switched off, so it must let taps through.
    const auto notice = Kit::Tray(parent).Named("LoadingNotice").At(Ui::Anchor::Center).Opacity(0).NoTaps();
    const auto spinner = Kit::Icon(notice, "effects/spinner", 80);
    return notice.Add<LoadingNotificationSystem>({
        .wholeNotificationCanvasGroup = notice,
        .notificationText = Kit::Label(notice, "", {.wrap = false}).Add<LocalizedRichText>(),
        .spinnerImage = spinner,
    });
}

}
