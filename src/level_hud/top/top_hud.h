#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "runtime/ordered_map.h"

#include <memory>

namespace Tumbletile
{

class CollectableData;
class CollectableUITemplate;
class LevelRuntimeData;
class LocalizedRichText;
class TargetView;

namespace Ui
{
class Canvas;
}

/// The band above the pile: the level's number, its countdown, its goals and what it has yielded so far. It holds no
/// game state; the gameplay manager pushes every change into it.
class TopHud final : public Component
{
public:
    using Action = std::function<void()>;

    struct Wiring
    {
        Ref<Ui::RectTransform> topHudBound;
        Ref<LocalizedRichText> levelIndexText;
        Ref<Ui::Label> timerText;
        Ref<Ui::Label> increaseTimerText;
        Vector2 increaseTimerTextDestination;

        /// Where the pooled goal icons wait.
        Ref<Ui::RectTransform> outsideSlot;
        std::vector<Ref<Ui::RectTransform>> targetSlots;
        Ref<Ui::Image> targetsBackgroundBorder1;
        Ref<Ui::Image> targetsBackgroundBorder2;
        Ref<Ui::Image> targetsBackground;

        Ref<SceneObject> collectableParent;
        Template<CollectableUITemplate> collectableUITemplate;

        Ref<Ui::Image> freezeIconLeft;
        Ref<Ui::Image> freezeIconRight;
        Ref<Ui::Image> freezeFillBarImage;
        Color textFrozenColor;
        float freezePowerUpFadeInDuration = 0.5f;
    };

    explicit TopHud(Wiring wiring) : _parts(std::move(wiring)) {}

    /// Shows the HUD for a new attempt, and ends when the goal icons have flown in.
    Task<> SetupIndexTimeAndTargets(std::shared_ptr<LevelRuntimeData> levelData);
    void OnTimerStateChanged(float timeRemaining, bool frozen, float frozenCurrentDuration, int frozenMaxDuration);

    /// `onAnimationCompleted` runs at the animation's peak, which is when the seconds should be added.
    void OnIncreaseTimer(int secondsIncreased, Action onAnimationStart, Action onAnimationCompleted);
    void UpdateCollectable(const CollectableData& collectableData);
    void OnCloseLevel();

    /// The pile lies below this rectangle.
    const Ref<Ui::RectTransform>& BoundTransform() const { return _parts.topHudBound; }

    /// The world position of its bottom edge.
    Vector3 BoundPos() const;

    /// In display order. The last two are empty when the level has no goals.
    std::vector<Ref<TargetView>> GetAllTargetViews() const { return _currentTargetViews.Values(); }
    Ref<Ui::RectTransform> GetFirstTargetView() const;
    Ref<Ui::RectTransform> GetLastTargetView() const;

    void SetHighlight(bool highlight);
    void OnSkipTutorial() { EnableCanvasGroup(true); }

    void OnCreate() override;

private:
    static constexpr float HurrySeconds = 30;

    void EnableCanvasGroup(bool shown);

    void SetupCollectables(const LevelRuntimeData& levelData);
    void CreateCollectableView(const CollectableData& collectable, bool visible);
    void CreateGroupCollectableView(const std::vector<CollectableData>& members);
    void AddCounter(const std::string& name, const Sprite& icon, int amount, bool visible);
    void ResetCollectablesViews();

    Task<> SetupLevelTargets();
    Ref<TargetView> TakeTargetView();
    void ResetTargetViews();

    void SetTimerText(float timeRemaining);
    void ShowFreeze();
    void HideFreeze(float duration);
    void UpdatePulse(float timeRemaining);
    void PausePulse();

    Wiring _parts;
    Ref<Ui::Canvas> _parentCanvas;
    Ref<Ui::CanvasGroup> _canvasGroup;
    Template<TargetView> _targetTemplate;
    OrderedMap<int, Ref<TargetView>> _currentTargetViews;
    OrderedMap<std::string, Ref<CollectableUITemplate>> _collectablesView;
    std::vector<Ref<TargetView>> _targetViewPool;
    std::vector<Ref<CollectableUITemplate>> _collectableUIPool;
    Sequence _timeRemainingBelow30sAnimation;
    Sequence _targetsEntrance;
    Vector2 _increaseTimerTextHome;

    /// Until the peak of the added-time animation, the timer ignores updates.
    bool _animating = false;
    bool _freezeAnimationEnabled = false;
};

/// The HUD, and the inner canvas of its goals, which a tutorial lifts over the dim.
struct TopHudParts
{
    Ref<TopHud> hud;
    Ref<Ui::Canvas> focusCanvas;
};

TopHudParts BuildTopHud(Ui::Node canvas);

}
