/*
 * Runs a panel's openings and closings as numbered requests. `ShowPanel` and `HidePanel` finish
 * the transition under way, stop the opening routines, prepare the canvas group and pick an
 * animation from the settings. Animated variants go through `PlayOpening` or `PlayClosing`, which
 * keep the tween in `_transition`; the instant ones act at once. The callback made by `Completion`
 * then runs the caller's callback and settles the open state, unless a newer request has come in
 * between.
 */
#include "ui_toolkit/panels/base_panel.h"

#include "engine/render/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "foundation/config/configuration_manager.h"
#include "runtime/uncaught.h"
#include "ui_toolkit/panels/base_panel_animation_timings.h"
#include "ui_toolkit/safe_area/safe_anchors.h"

#include <utility>

namespace Tumbletile
{

void BasePanel::OnCreate()
{
    _canvasGroup = Owner()->GetOrAdd<Ui::CanvasGroup>();
    // An object that is itself the root canvas keeps its position; any other is moved to the zero
    // anchored position.
    if (const auto canvas = Owner()->Get<Ui::Canvas>(); !canvas || !canvas->IsRoot())
        Ui::RectTransform::Of(*Owner()).SetAnchoredPosition({});
    _containerStartScale = _container->LocalScale();
    if (_settings.accomodateForSafeArea)
        FitToSafeArea();

    // A panel that does not start disabled counts as open and shown from here on, without an
    // animation or a callback.
    _isOpen = !_settings.startDisabled;
    _isShown = _isOpen;
    _parentCanvas = Owner()->GetInParent<Ui::Canvas>();
    _parentCanvas->SetEnabled(_isOpen);
    _container->SetActive(_isOpen);
}

void BasePanel::OnStart()
{
    _parentCanvasSize = _parentCanvas->Transform().Size();
    // This is the resting place that closing slides put the container back to.
    _containerStartPos = _container->LocalPosition();
    _panelInitialized = true;
}

void BasePanel::ShowPanel(float duration, bool, Callback callback)
{
    // The old transition's completion changes the interactable flag, the open state and perhaps
    // the time scale, so it must run before this request sets its own values.
    FinishTransition();
    StopOpeningRoutines();
    _isShown = true;
    _parentCanvas->SetEnabled(true);
    _canvasGroup->SetInteractable(false);
    if (_settings.pauseGameOnOpen)
        Time::SetScale(0);

    const bool fades = _settings.openAnimation == AnimationType::Fade;
    // A fade starts invisible and lets taps through until its tween plays. Other animations need
    // alpha 1 set here, because an earlier fade-out leaves it at 0.
    _canvasGroup->SetAlpha(fades ? 0 : 1);
    _canvasGroup->SetBlocksRaycasts(!fades);

    const Callback completion = Completion(std::move(callback), true);
    switch (_settings.openAnimation)
    {
    case AnimationType::Fade:
        return FadeInPanel(duration, completion);
    case AnimationType::SlideUp:
        return SlidePanelUp(duration, completion);
    case AnimationType::SlideFromLeft:
        return SlideFromLeftOpenPanel(duration, completion);
    case AnimationType::SlideFromRight:
        return SlideFromRightOpenPanel(duration, completion);
    case AnimationType::SlideFromTop:
        return SlideFromTopOpenPanel(duration, completion);
    case AnimationType::Scale:
        return ScaleUpPanel(duration, completion);
    default:
        return InstantOpen(completion);
    }
}

void BasePanel::HidePanel(Callback callback, float duration)
{
    FinishTransition();
    StopOpeningRoutines();
    // Cleared at the start of the closing, so `StartOpeningRoutine` turns away new routines while
    // the panel is still moving out.
    _isShown = false;
    _canvasGroup->SetInteractable(false);

    const Callback completion = Completion(std::move(callback), false);
    switch (_settings.closeAnimation)
    {
    case AnimationType::Fade:
        return FadeOutPanel(duration, completion);
    case AnimationType::SlideUp:
        return SlideDownPanel(duration, completion);
    case AnimationType::SlideFromLeft:
        return SlideFromLeftClosePanel(duration, completion);
    case AnimationType::SlideFromRight:
        return SlideFromRightClosePanel(duration, completion);
    case AnimationType::SlideFromTop:
        return SlideFromTopClosePanel(duration, completion);
    case AnimationType::Scale:
        return ScaleDownPanel(completion, duration);
    default:
        return InstantClose(completion);
    }
}

void BasePanel::SlidePanelUp(float duration, Callback callback)
{
    // With `From` the given offset is the start and the container's present position the end. On a
    // canvas 1920 high the slide starts at local y -1920.
    PlayOpening(Tweens::LocalMoveY(_container, -_parentCanvasSize.y, MoveDuration(duration)).From(),
                std::move(callback));
}

void BasePanel::SlideDownPanel(float duration, Callback callback)
{
    SlideAway(Tweens::LocalMoveY(_container, -_parentCanvasSize.y, MoveDuration(duration)), std::move(callback));
}

void BasePanel::SlideFromTopOpenPanel(float duration, Callback callback)
{
    PlayOpening(Tweens::MoveY(_container, Screen::Size().y, MoveDuration(duration)).From(), std::move(callback));
}

void BasePanel::SlideFromTopClosePanel(float duration, Callback callback)
{
    // Closing goes half a screen beyond the height that the opening starts from: on a screen 1000
    // high, up to 1500 instead of 1000.
    const int aboveScreen = Screen::Height() + Screen::Height() / 2;
    SlideAway(Tweens::MoveY(_container, static_cast<float>(aboveScreen), MoveDuration(duration)), std::move(callback));
}

void BasePanel::SlideFromLeftOpenPanel(float duration, Callback callback)
{
    PlayOpening(Tweens::LocalMoveX(_container, _parentCanvasSize.x, MoveDuration(duration)).From(),
                std::move(callback));
}

void BasePanel::SlideFromLeftClosePanel(float duration, Callback callback)
{
    SlideAway(Tweens::LocalMoveX(_container, _parentCanvasSize.x, MoveDuration(duration)), std::move(callback));
}

void BasePanel::SlideFromRightOpenPanel(float duration, Callback callback)
{
    PlayOpening(Tweens::LocalMoveX(_container, -_parentCanvasSize.x, MoveDuration(duration)).From(),
                std::move(callback));
}

void BasePanel::SlideFromRightClosePanel(float duration, Callback callback)
{
    SlideAway(Tweens::LocalMoveX(_container, -_parentCanvasSize.x, MoveDuration(duration)), std::move(callback));
}

void BasePanel::FadeInPanel(float duration, Callback callback)
{
    const Tween fade = Tweens::Fade(_canvasGroup, 1, duration < 0 ? AnimationTimings().fadeInPopupDuration : duration);
    PlayOpening(fade.OnPlay([this] { _canvasGroup->SetBlocksRaycasts(true); }), std::move(callback));
}

void BasePanel::FadeOutPanel(float duration, Callback callback)
{
    // Fading out shares the configured duration of fading in.
    const Tween fade = Tweens::Fade(_canvasGroup, 0, duration < 0 ? AnimationTimings().fadeInPopupDuration : duration);
    PlayClosing(fade, [this] { _canvasGroup->SetBlocksRaycasts(false); }, std::move(callback));
}

void BasePanel::ScaleUpPanel(float duration, Callback callback)
{
    PlayOpening(Tweens::Scale(_container, 0.0f, MoveDuration(duration)).From(), std::move(callback));
}

void BasePanel::ScaleDownPanel(Callback callback, float duration)
{
    const Tween shrink = Tweens::Scale(_container, 0.0f, MoveDuration(duration));
    // `ScaleUpPanel` grows the container from 0 to the scale it finds, so one left at 0 would stay
    // invisible at the next opening.
    PlayClosing(shrink, [this] { _container->SetLocalScale(_containerStartScale); }, std::move(callback));
}

void BasePanel::InstantOpen(Callback callback)
{
    _container->SetActive(true);
    if (callback)
        callback();
}

void BasePanel::InstantClose(Callback callback)
{
    // The panel is switched off before the callback, so a callback that shows it again is not
    // undone afterwards.
    CloseOut();
    if (callback)
        callback();
}

// The field is emptied before `Complete` runs the callbacks, so one that opens or closes the panel
// does not complete the same tween again.
void BasePanel::FinishTransition()
{
    // Two at once would fight over the container, and could leave it shrunk or hidden behind a dim that takes all taps.
    std::exchange(_transition, {}).Complete();
}

Routine BasePanel::StartOpeningRoutine(TaskBase task)
{
    const Routine routine = StartRoutine(std::move(task));
    // Checked after the start, so a task that hides the panel in a part that runs at once is
    // caught too.
    if (!_isShown)
        routine.Stop();
    // Finished routines are dropped here, or the list would grow with each start during a long
    // opening.
    std::erase_if(_openingRoutines, [](const Routine& other) { return !other.IsRunning(); });
    if (routine.IsRunning())
        _openingRoutines.push_back(routine);
    return routine;
}

void BasePanel::StopOpeningRoutines()
{
    // What an earlier opening still plays would otherwise go on over the next one, or after the panel has gone.
    for (const Routine& routine : std::exchange(_openingRoutines, {}))
        routine.Stop();
}

const BasePanelAnimationTimings& BasePanel::AnimationTimings()
{
    return ConfigurationManager::GetConfiguration<BasePanelAnimationTimings>();
}

float BasePanel::MoveDuration(float duration)
{
    // Only negative values select the configured duration; 0 is kept as a real duration of no
    // length.
    return duration < 0 ? AnimationTimings().moveUiElementDuration : duration;
}

void BasePanel::SlideAway(const Tween& slide, Callback callback)
{
    PlayClosing(slide, [this] { _container->SetLocalPosition(_containerStartPos); }, std::move(callback));
}

void BasePanel::PlayOpening(const Tween& tween, Callback callback)
{
    // `ShowPanel` may have set the time scale to 0. A tween on scaled time would then stand still,
    // so a panel that pauses the game needs `unscaledTime`.
    _transition = tween.SetOwner(this).SetUnscaled(_settings.unscaledTime);
    _transition.OnPlay([this] { _container->SetActive(true); }).OnComplete([this, callback] {
        // Cleared before the callback, which may start a new transition; clearing later would lose
        // track of that one.
        _transition = {};
        if (callback)
            callback();
    });
}

void BasePanel::PlayClosing(const Tween& tween, Callback restore, Callback callback)
{
    _transition = tween.SetOwner(this).SetUnscaled(_settings.unscaledTime);
    _transition.OnComplete([this, restore, callback] {
        _transition = {};
        // The container is put back while the closing is being wrapped up, so the next opening
        // starts from its resting state.
        restore();
        InstantClose(callback);
    });
}

// Wraps the caller's callback and takes a new request number. If opening 1 has a callback that
// calls `HidePanel`, the counter becomes 2, and opening 1 returns without marking the panel open.
// `resumes` is copied now because the panel may be gone when it is needed.
BasePanel::Callback BasePanel::Completion(Callback callback, bool opens)
{
    const bool resumes = !opens && _settings.pauseGameOnOpen;
    return [self = Ref(this), request = ++_requests, callback, opens, resumes] {
        if (callback)
            Guarded(callback);

        // The callback has turned the panel round, and that request has the last word.
        if (self && self->_requests != request)
            return;
        // Comes before the check of `self`, so the game resumes even if the callback has destroyed
        // the panel.
        if (resumes)
            Time::SetScale(1);
        if (!self)
            return;
        self->_canvasGroup->SetInteractable(true);
        self->_isOpen = opens;
    };
}

void BasePanel::FitToSafeArea() const
{
    auto& rect = Ui::RectTransform::Of(*_container);
    AnchorToSafeArea(rect);
    // Makes the strip above the panel half as high again: a top anchor of 0.9 leaves 0.1 free and
    // becomes 0.85, which leaves 0.15.
    if (const Vector2 max = rect.AnchorMax(); _settings.oneAndAHalfSafeArea)
        rect.SetAnchorMax({max.x, max.y - 0.5f * (1 - max.y)});
}

void BasePanel::CloseOut() const
{
    // The two settings are independent: the canvas stays enabled unless `disableParentCanvas` is
    // set, and the container goes inactive unless `dontDisableContainer` is set. The next opening
    // turns both on again.
    _parentCanvas->SetEnabled(!_settings.disableParentCanvas);
    _container->SetActive(_settings.dontDisableContainer);
}

}
