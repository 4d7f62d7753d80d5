/*
 * Shows one localized line at a time on a strip that is built once and stays in place, fully
 * transparent, between messages. A call sets the text, turns the line on and starts a sequence
 * that fades the strip in, waits, fades it out and turns the line off again. The sequence is also
 * the busy flag: while it plays, a new request is dropped and not queued.
 */
#include "ui_toolkit/messages/black_notification_system.h"

#include "engine/tween/graphic_tweens.h"
#include "kit/frames.h"
#include "kit/labels.h"

namespace Tumbletile
{

void BlackNotificationSystem::ShowNotificationWithText(std::string textKey, std::string textFallback,
                                                       float keepNotificationOnTime)
{
    if (_sequence.IsPlaying())
        return;
    Kit::SetText(_ui.notificationText, Localized(std::move(textKey), std::move(textFallback)));
    const Ref<SceneObject> line = _ui.notificationText->Owner();
    line->SetActive(true);
    // With the default fade of 0.2 and a wait of 1 this takes 0.2 + 1 + 0.2 = 1.4 seconds. It runs
    // unscaled, so a stopped time scale does not hold it up. The callback keeps its own reference
    // to the line.
    _sequence = Sequence::Create(this)
                    .Append(Tweens::Fade(_ui.wholeNotificationCanvasGroup, 1, _ui.fadeSpeed))
                    .AppendInterval(keepNotificationOnTime)
                    .Append(Tweens::Fade(_ui.wholeNotificationCanvasGroup, 0, _ui.fadeSpeed))
                    .AppendCallback([line] { line->SetActive(false); })
                    .SetUnscaled();
}

void BlackNotificationSystem::ShowAdFailedToLoadText()
{
    ShowNotificationWithText("dez_black_notification_video_failed", "Could not load ad", 1);
}

void BlackNotificationSystem::ShowDummyTestText()
{
    ShowNotificationWithText("dez_black_notification_video_unavailable", "Video Unavailable. Check Internet Connection",
                             1);
}

Ref<BlackNotificationSystem> BuildBlackNotificationSystem(Ui::Node parent)
{
    const Ui::Node strip =
        parent.Icon(Kit::Frames::Rounded(48)).Named("BlackNotification").Tint(Kit::Palette::Dim.WithAlpha(0.94f));
    strip.Width(920).At(Ui::Anchor::Center).AsColumn({.padding = Ui::Insets::All(44)}).FitHeight().Opacity(0).NoTaps();
    strip.Icon(Kit::Frames::Outline(48, 4)).Tint(Color::White().WithAlpha(0.35f)).IgnoreLayout();
    // The line is off while the strip is faded out, so that no layout measures it before it is shown: the first
    // measure of any text loads the fonts, which the splash screen's frames do not need.
    return strip.Add<BlackNotificationSystem>({
        .wholeNotificationCanvasGroup = strip,
        .notificationText = Kit::Label(strip, {}, {.size = 54, .outline = {}}).Hidden(),
    });
}

}
