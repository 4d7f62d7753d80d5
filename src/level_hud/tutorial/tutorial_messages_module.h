#pragma once

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"
#include "level_hud/tutorial/pointer_direction.h"
#include "level_hud/tutorial/tutorial_goal_view.h"

namespace Tumbletile
{

class Animator;
class LocalizedRichText;
class RectTransformAdapter;

enum class BalloonPivot
{
    TOP_LEFT,
    TOP_CENTER,
    TOP_RIGHT,
    BOTTOM_LEFT,
    BOTTOM_CENTER,
    BOTTOM_RIGHT,
    CENTER,
};

enum class RectMessagePosition
{
    ABOVE,
    BELOW,
    CENTER,
};

/// The pieces in which a text is revealed: its characters, but all from the first "<" to the last ">" as one.
std::vector<std::string> SplitForReveal(std::string_view text);

/// Shows what tutorials say: on a band with the mascot, in a balloon, or with an arrow. A target may lie in the world
/// or on any canvas. `TutorialManager::Get()->Messages()` gives the scene's one.
class TutorialMessagesModule final : public Component
{
public:
    using Action = std::function<void()>;

    enum class Distance
    {
        SHORT,
        MEDIUM,
        LONG,
        NONE,
    };

    struct Wiring
    {
        Ref<Ui::RectTransform> parentCanvasTransform;

        Ref<Ui::RectTransform> rectParent;
        Ref<Ui::CanvasGroup> rectMessageCanvasGroup;
        Ref<Ui::Button> rectButton;
        Ref<LocalizedRichText> rectText;
        Ref<Ui::Label> rectTextComponent;
        Ref<RectTransformAdapter> textRectTransformAdapter;
        float animDuration = 0.5f;
        float letterByLetterAnimDuration = 0.5f;

        Ref<SceneObject> mascotParent;
        float mascotAppearDuration = 1;
        float mascotDisappearDuration = 1;

        Ref<Ui::RectTransform> balloonParent;
        Ref<LocalizedRichText> balloonText;
        Ref<Ui::RectTransform> goalsBalloonParent;
        Ref<LocalizedRichText> goalsBalloonTextAbove;
        Ref<LocalizedRichText> goalsBalloonTextBelow;
        Ref<SceneObject> goalsParent;
        Template<TutorialGoalView> goalTemplate;

        Ref<Ui::RectTransform> arrow;
    };

    static constexpr const char* MASCOT_APPEAR_ANIMATION = "appear";
    static constexpr const char* MASCOT_IDLE_ANIMATION = "idle";
    static constexpr const char* MASCOT_DISAPPEAR_ANIMATION = "disappear";

    explicit TutorialMessagesModule(Wiring wiring) : _parts(std::move(wiring)) {}

    /// The height is from the middle of the canvas. The action runs on the first tap; without one, taps pass through.
    void ShowRectMessage(const std::string& key, float positionY, bool showMascot, bool letterByLetter,
                         Action onTapOnButton = {});
    void ShowRectMessage(const std::string& key, const Ref<SceneObject>& target, RectMessagePosition relativePosition,
                         Distance distance, bool showMascot, bool letterByLetter, Action onTapOnButton = {});

    /// The height is asked for on every frame, so that the message keeps its place when the window is resized.
    void ShowRectMessage(const std::string& key, std::function<float()> positionY, bool showMascot, bool letterByLetter,
                         Action onTapOnButton = {});
    void HideRectMessage();
    void RemoveListenersFromRectMessage();

    void ShowBalloonMessage(const std::string& key, const Ref<SceneObject>& target, BalloonPivot pivot,
                            Distance distance);
    void ShowBalloonWithGoalsMessage(const std::string& keyAbove, const std::string& keyBelow,
                                     const std::vector<GoalReferences>& goals, const Ref<SceneObject>& target,
                                     BalloonPivot pivot, Distance distance);
    void HideBalloonMessage();

    void ShowArrow(const Ref<SceneObject>& target, ArrowDirection direction, Distance distance);
    void HideArrow();
    void HideAll();

    /// For trying out places: each shows an empty message, or the arrow, where `preview` says.
    struct Preview
    {
        Ref<SceneObject> target = {};
        BalloonPivot pivot = BalloonPivot::BOTTOM_CENTER;
        ArrowDirection direction = ArrowDirection::UP;
        Distance distance = Distance::MEDIUM;
        float rectPositionY = 0;
    };

    void TestTransform(const Preview& preview)
    {
        ShowBalloonMessage("", preview.target, preview.pivot, preview.distance);
    }
    void TestRectMessage(const Preview& preview) { ShowRectMessage("", preview.rectPositionY, false, false); }
    void TestRectMessageMascot(const Preview& preview) { ShowRectMessage("", preview.rectPositionY, true, false); }
    void TestArrowRectTransform(const Preview& preview)
    {
        ShowArrow(preview.target, preview.direction, preview.distance);
    }

    void OnCreate() override;
    void OnLateUpdate() override { PlaceRectMessage(); }

private:
    Vector2 PointOf(const Ref<SceneObject>& target) const;
    void PlaceBalloon(Ui::RectTransform& balloon, const Ref<SceneObject>& target, BalloonPivot pivot, float cornerInset,
                      Distance distance) const;
    void PlaceRectMessage() const;
    void AnimateRectMessage(bool showMascot, bool letterByLetter);
    void PlayMascotAnimation(const char* name, int playTimes) const;
    Task<> RevealLetterByLetter();
    void StopReveal();
    void PutRectMessageAway();

    Wiring _parts;
    Ref<Animator> _mascotArmature;
    std::function<float()> _rectPositionY;
    Sequence _currentSequence;
    Routine _reveal;
};

/// The canvas is an overlay.
Ref<TutorialMessagesModule> BuildTutorialMessages(Ui::Node canvas);

}
