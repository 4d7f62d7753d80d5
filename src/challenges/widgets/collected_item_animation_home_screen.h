#pragma once

#include "challenges/widgets/home_button_animation_timings.h"
#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// The icon with "+3" that flies into a challenge's button. The button animates it.
class CollectedItemAnimationHomeScreen : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        Ref<Ui::RectTransform> rectTransform;
        Ref<Ui::Image> image;
        Ref<Ui::Label> amountText;
    };

    static constexpr const char* CollectedAmountString = "+{0}";

    explicit CollectedItemAnimationHomeScreen(Wiring wiring) : _ui(std::move(wiring)) {}

    /// The position is the world's.
    virtual void Setup(Sprite sprite, std::string text, Vector3 startPosition);
    /// Puts a plus before it.
    void UpdateText(const std::string& text);

    /// Hidden at `start`, with the picture and no text, until a gain flies.
    void Prepare(Sprite sprite, const Ref<SceneObject>& start);
    /// A gain's flight into its button: it fades in at `start`, stays, and moves along x to `end`, where it hides and
    /// goes back. More steps can be appended.
    Sequence Fly(TweenTarget owner, Ref<SceneObject> start, Ref<SceneObject> end,
                 const HomeButtonAnimationTimings& timings);

    const Ref<Ui::RectTransform>& ParentRect() const { return _ui.rectTransform; }
    const Ref<Ui::CanvasGroup>& CanvasGroup() const { return _ui.canvasGroup; }

private:
    Wiring _ui;
};

/// It is hidden at first.
Ref<CollectedItemAnimationHomeScreen> BuildCollectedItemAnimation(Ui::Node parent);

}
