/*
 * Runs a modal window through the states Hidden, AnimatingShow, Shown and AnimatingHide. `Show`
 * and `Hide` run the hooks and events that come first, set the animating state and call `Animate`,
 * which ends in `FinishShowing` or `FinishHiding`. Windows that share a blocker are kept in one
 * static list in showing order, which `FadeBlockers` searches for the window below.
 */
#include "ui_toolkit/modals/abstract_showable.h"

#include "engine/render/screen.h"
#include "engine/tween/graphic_tweens.h"
#include "engine/ui/canvas.h"
#include "ui_toolkit/helpers/log_failure.h"
#include "ui_toolkit/helpers/rect_helpers.h"

#include <algorithm>

namespace Tumbletile
{

namespace
{

std::vector<Ref<AbstractShowable>>& Windows()
{
    static std::vector<Ref<AbstractShowable>> windows;
    return windows;
}

/// Hears of taps without being a button.
class BlockerClick final : public Component, public Ui::IClickHandler
{
public:
    explicit BlockerClick(Ref<AbstractShowable> window) : _window(std::move(window)) {}

    void OnPointerClick(const Ui::PointerEvent&) override { _window->OnBlockerClicked(); }

private:
    Ref<AbstractShowable> _window;
};

}

// This is the live list, which `Show` and `Hide` change, so a loop that shows or hides windows
// needs a copy.
const std::vector<Ref<AbstractShowable>>& AbstractShowable::ActiveWindows()
{
    return Windows();
}

Event<>& AbstractShowable::OnActiveWindowsChanged()
{
    static Event<> changed;
    return changed;
}

void AbstractShowable::OnCreate()
{
    _window.contentsParent->Owner()->SetActive(false);
    if (_window.btnClose)
    {
        _window.btnClose->OnClick.Clear();
        _window.btnClose->OnClick.Add(this, &AbstractShowable::OnCloseClicked);
    }
    // The setting is read only here, so changing it through `Settings()` later has no effect.
    if (_window.blocker && _window.settings.closeOnBlockerClick)
        _window.blocker->Owner()->Add<BlockerClick>(this);
}

void AbstractShowable::OnStart()
{
    Initialize();
    if (_window.settings.showOnStart)
        Show();
}

void AbstractShowable::OnDestroy()
{
    if (World::IsQuitting())
        return;
    LeaveActiveWindows();
    BackButtonController::Unregister(this);
    // A window destroyed while shown still runs its hiding steps; one that got here through
    // `destroyOnClose` is already Hidden and does not repeat them.
    if (_visibilityState == VisibilityState::Shown)
    {
        AboutToHide();
        FinishHiding();
    }
    OnBeforeDestroy();
}

void AbstractShowable::Show()
{
    Initialize();
    Owner()->SetAsLastSibling();
    if (IsShowing())
        return;

    if (_window.btnClose)
        _window.btnClose->Owner()->SetActive(_window.settings.showCloseButton);
    AboutToShow();
    if (_window.settings.shareCommonBlocker && std::ranges::count(Windows(), Ref(this)) == 0)
    {
        Windows().emplace_back(this);
        OnActiveWindowsChanged().Invoke();
    }
    // Set before `Animate`, which without a transition finishes at once and sets Shown itself; set
    // afterwards, this would overwrite it.
    _visibilityState = VisibilityState::AnimatingShow;
    _window.contentsParent->Owner()->SetActive(true);
    Animate(true);
}

void AbstractShowable::Hide()
{
    if (!IsShowing())
        return;
    _animationTween.Kill();
    LeaveActiveWindows();
    AboutToHide();
    _visibilityState = VisibilityState::AnimatingHide;
    Animate(false);
}

void AbstractShowable::AboutToShow()
{
    BackButtonController::Register(this);
    OnBeforeShow();
    OnBeforeShowEvent.Invoke();
}

void AbstractShowable::SetTitle(std::string title) const
{
    if (_window.txtTitle)
        _window.txtTitle->SetText(std::move(title));
}

// The flag is set after `Setup` returns, so `Setup` must not call `Show`, which would enter here
// again without end.
void AbstractShowable::Initialize()
{
    if (_initialized)
        return;
    SetInitialPosition(_window.settings.showTransitionAnimation, true);
    Setup();
    _initialized = true;
}

// The event is raised only if the window was listed, so a hide followed by the destruction raises
// it once.
void AbstractShowable::LeaveActiveWindows()
{
    if (std::erase(Windows(), Ref(this)) > 0)
        OnActiveWindowsChanged().Invoke();
}

void AbstractShowable::AboutToHide()
{
    BackButtonController::Unregister(this);
    OnBeforeHide();
    OnBeforeHideEvent.Invoke();
}

void AbstractShowable::SetInitialPosition(TransitionAnimation transition, bool showing) const
{
    // Both are set every time, so that a window may leave in another way than it came.
    ParentRect().SetAnchoredPosition(showing ? -Travel(transition) : Vector2());
    _window.contentsParent->SetAlpha(showing && transition == TransitionAnimation::Fade ? 0 : 1);
    if (_window.blocker)
        _window.blocker->SetAlpha(showing ? 0 : 1);
}

void AbstractShowable::Animate(bool showing)
{
    const ShowableSettings& settings = _window.settings;
    const TransitionAnimation transition =
        showing ? settings.showTransitionAnimation : settings.hideTransitionAnimation;
    const float duration = showing ? settings.showAnimationDuration : settings.hideAnimationDuration;
    // Captures by value, since the tween calls it after this method has returned.
    const auto finish = [this, showing] { showing ? FinishShowing() : FinishHiding(); };

    _animationTween.Kill();
    SetInitialPosition(transition, showing);
    FadeBlockers(showing, duration);
    // The blockers still fade over the duration, but the final step runs before this method
    // returns.
    if (transition == TransitionAnimation::None)
    {
        finish();
        return;
    }

    if (transition == TransitionAnimation::Fade)
        _animationTween = Tweens::Fade(_window.contentsParent, showing ? 1 : 0, duration);
    else
        _animationTween =
            Tweens::AnchoredMove(_window.contentsInnerParent, showing ? Vector2() : Travel(transition), duration);
    _animationTween.SetEase(showing ? settings.easeInAnimType : settings.easeOutAnimType);
    _animationTween.SetOwner(this).SetUnscaled(settings.ignoreTimeScale).OnComplete(finish);
}

void AbstractShowable::FadeBlockers(bool showing, float duration) const
{
    if (!_window.blocker)
        return;
    const auto fade = [&](const Ref<Ui::CanvasGroup>& blocker, bool visible) {
        Tweens::Kill(blocker);
        Tweens::Fade(blocker, visible ? 1 : 0, duration)
            .SetEase(Ease::OutCirc)
            .SetUnscaled(_window.settings.ignoreTimeScale);
    };
    // Searched from the end, so this is the most recently shown other window with a blocker. With
    // A open, showing B fades A's blocker out and B's in; hiding B does the reverse.
    const auto below = std::find_if(Windows().rbegin(), Windows().rend(), [this](const Ref<AbstractShowable>& other) {
        return other && other.Get() != this && other->_window.blocker;
    });
    if (below != Windows().rend())
        fade((*below)->_window.blocker, !showing);
    fade(_window.blocker, showing);
}

void AbstractShowable::FinishShowing()
{
    // Cleared before the hook and the event, which may call `Hide`: the tween that starts there is
    // then not lost.
    _animationTween = {};
    _visibilityState = VisibilityState::Shown;
    OnShown();
    OnShownEvent.Invoke();
}

void AbstractShowable::FinishHiding()
{
    _animationTween = {};
    _visibilityState = VisibilityState::Hidden;
    LogFailure([this] {
        _window.contentsParent->Owner()->SetActive(false);
        OnHidden();
        OnHiddenEvent.Invoke();
    });
    if (_window.settings.destroyOnClose)
        DestroyObject();
}

// Gives the point where a leaving window ends; an arriving one starts at its negative. `SwipeLeft`
// with a width of 1080 gives (-1080, 0), so the content comes in from x = 1080 and leaves to
// -1080. The height is converted from screen pixels to canvas units: 1920 at a scale factor of 2
// gives 960.
Vector2 AbstractShowable::Travel(TransitionAnimation transition) const
{
    const float width = ParentRect().Width();
    const float height = Screen::Size().y / GetParentCanvasScaleFactor(ParentRect());
    switch (transition)
    {
    case TransitionAnimation::SwipeLeft:
        return {-width, 0};
    case TransitionAnimation::SwipeRight:
        return {width, 0};
    case TransitionAnimation::SwipeUp:
        return {0, height};
    case TransitionAnimation::SwipeDown:
        return {0, -height};
    default:
        return {};
    }
}

}
