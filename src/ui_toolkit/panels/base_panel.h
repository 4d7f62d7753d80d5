#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "ui_toolkit/panels/panel_setup.h"

#include <functional>
#include <vector>

namespace Tumbletile
{

class BasePanelAnimationTimings;

namespace Ui
{
class Canvas;
class CanvasGroup;
}

/// Opens and closes one screen by animating its container. A screen derives from it and calls `ShowPanel` and
/// `HidePanel` from its own operations; an override of `OnCreate` or `OnStart` calls the base first. See
/// docs/panels.md.
class BasePanel : public Component
{
public:
    using AnimationType = PanelAnimation;
    using Callback = std::function<void()>;

    /// Stands for the animation's configured duration, as any negative number does.
    static constexpr float DefaultDuration = -1;

    explicit BasePanel(const PanelSetup& setup) : _settings(setup.settings), _container(setup.container) {}

    /// True from a finished opening to a finished closing.
    bool IsOpen() const { return _isOpen; }
    /// True from the start of an opening to the start of a closing.
    bool IsShown() const { return _isShown; }

    virtual void OnNewGame() { HidePanel(); }

    void OnCreate() override;
    void OnStart() override;

protected:
    /// The callback runs when the animation has ended, just before `IsOpen` changes. An opening or closing that is
    /// still under way is finished first.
    virtual void ShowPanel(float duration = DefaultDuration, bool showBackground = true, Callback callback = {});
    virtual void HidePanel(Callback callback = {}, float duration = DefaultDuration);

    virtual void SlidePanelUp(float duration, Callback callback);
    virtual void SlideDownPanel(float duration, Callback callback);
    virtual void SlideFromTopOpenPanel(float duration, Callback callback);
    virtual void SlideFromTopClosePanel(float duration, Callback callback);
    virtual void SlideFromLeftOpenPanel(float duration, Callback callback);
    virtual void SlideFromLeftClosePanel(float duration, Callback callback);
    virtual void SlideFromRightOpenPanel(float duration, Callback callback);
    virtual void FadeInPanel(float duration, Callback callback);
    virtual void FadeOutPanel(float duration, Callback callback);
    virtual void InstantOpen(Callback callback);
    virtual void InstantClose(Callback callback);
    void ScaleUpPanel(float duration, Callback callback);

    /// Jumps to the end of the running opening or closing, with its callback.
    void FinishTransition();

    /// Runs a routine for this opening only, such as what the panel plays once it has opened: it stops when the panel
    /// starts to close or opens again, and, as every routine of the panel does, with its object. Started while the
    /// panel is closed or closing, it stops at once.
    Routine StartOpeningRoutine(TaskBase task);

    static const BasePanelAnimationTimings& AnimationTimings();
    static float MoveDuration(float duration);

    PanelSettings _settings;
    Ref<SceneObject> _container;
    Ref<Ui::CanvasGroup> _canvasGroup;
    Ref<Ui::Canvas> _parentCanvas;

    /// These two are set in the first frame.
    Vector2 _parentCanvasSize;
    bool _panelInitialized = false;

private:
    void SlideFromRightClosePanel(float duration, Callback callback);
    void ScaleDownPanel(Callback callback, float duration);
    void SlideAway(const Tween& slide, Callback callback);
    void PlayOpening(const Tween& tween, Callback callback);
    void PlayClosing(const Tween& tween, Callback restore, Callback callback);
    Callback Completion(Callback callback, bool opens);
    void FitToSafeArea() const;
    void CloseOut() const;
    void StopOpeningRoutines();

    Vector3 _containerStartPos;
    Vector3 _containerStartScale;
    Tween _transition;
    std::vector<Routine> _openingRoutines;
    int _requests = 0;
    bool _isOpen = false;
    bool _isShown = false;
};

}
