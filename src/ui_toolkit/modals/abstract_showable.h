#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "ui_toolkit/modals/back_button_controller.h"

namespace Tumbletile
{

enum class TransitionAnimation
{
    None,
    SwipeLeft,
    SwipeRight,
    SwipeUp,
    SwipeDown,
    Fade,
};

enum class VisibilityState
{
    AnimatingShow,
    Shown,
    AnimatingHide,
    Hidden,
};

/// How a modal window comes and goes.
struct ShowableSettings
{
    bool ignoreTimeScale = true;
    bool showOnStart = false;
    bool destroyOnClose = false;
    bool showCloseButton = true;
    bool closeOnBlockerClick = true;

    /// Of the windows that share, only the topmost keeps its blocker visible.
    bool shareCommonBlocker = true;

    TransitionAnimation showTransitionAnimation = TransitionAnimation::Fade;
    float showAnimationDuration = 0.2f;
    Ease easeInAnimType = Ease::InQuint;
    TransitionAnimation hideTransitionAnimation = TransitionAnimation::Fade;
    float hideAnimationDuration = 0.2f;
    Ease easeOutAnimType = Ease::OutQuint;
};

/// What a modal window's template hands it.
struct ShowableSetup
{
    /// All that is visible. It fades, and is inactive while the window is hidden.
    Ref<Ui::CanvasGroup> contentsParent;

    /// What a swipe moves.
    Ref<Ui::RectTransform> contentsInnerParent;
    Ref<Ui::Label> txtTitle = {};
    Ref<Ui::Button> btnClose = {};
    Ref<Ui::CanvasGroup> blocker = {};
    ShowableSettings settings = {};
};

/// The life cycle of a modal window. Its close button, its blocker and the back key all close it.
class AbstractShowable : public Component, public IBackButtonListener
{
public:
    /// Each is raised after the step of the same name.
    Event<> OnBeforeShowEvent;
    Event<> OnShownEvent;
    Event<> OnBeforeHideEvent;
    Event<> OnHiddenEvent;

    explicit AbstractShowable(ShowableSetup setup) : _window(std::move(setup)) {}

    /// The windows that share the blocker, in the order they were shown.
    static const std::vector<Ref<AbstractShowable>>& ActiveWindows();
    static Event<>& OnActiveWindowsChanged();

    VisibilityState Visibility() const { return _visibilityState; }
    ShowableSettings& Settings() { return _window.settings; }

    /// A window that is showing only comes to the front.
    void Show();
    void Hide();

    /// The steps before each showing: takes the back key, and runs the hook and the event.
    void AboutToShow();

    void OnBackButtonPressed() override { OnCloseClicked(); }
    virtual void OnBlockerClicked() { OnCloseClicked(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() final;

protected:
    virtual void OnCloseClicked() { Hide(); }

    /// Runs once, in the first frame or at the first showing.
    virtual void Setup() = 0;
    virtual void OnBeforeShow() {}
    virtual void OnShown() {}
    virtual void OnBeforeHide() {}
    virtual void OnHidden() {}
    virtual void OnBeforeDestroy() {}
    virtual void DestroyObject() { Owner()->Destroy(); }

    void SetTitle(std::string title) const;
    Ui::RectTransform& ParentRect() const { return *_window.contentsInnerParent; }

private:
    bool IsShowing() const
    {
        return _visibilityState == VisibilityState::AnimatingShow || _visibilityState == VisibilityState::Shown;
    }
    void Initialize();
    void LeaveActiveWindows();
    void AboutToHide();
    void SetInitialPosition(TransitionAnimation transition, bool showing) const;
    void Animate(bool showing);
    void FadeBlockers(bool showing, float duration) const;
    void FinishShowing();
    void FinishHiding();

    /// How far a swipe moves the content.
    Vector2 Travel(TransitionAnimation transition) const;

    ShowableSetup _window;
    VisibilityState _visibilityState = VisibilityState::Hidden;
    Tween _animationTween;
    bool _initialized = false;
};

/// The base of a modal window that covers the screen.
class BaseFullScreenModal : public AbstractShowable
{
public:
    using AbstractShowable::AbstractShowable;

protected:
    void Setup() override {}
};

}
