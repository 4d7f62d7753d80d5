#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// The screen that opens the results: the ribbon and the time slide in, the earned stars pop up, and all leaves again.
class StarsScreenAnimator final : public Component
{
public:
    struct Star
    {
        Ref<Ui::Graphic> image;

        /// Moved when the stars leave.
        Ref<SceneObject> parent;
        Ref<SceneObject> particles;
    };

    struct Wiring
    {
        Ref<Ui::CanvasGroup> canvasGroup;
        std::vector<Star> stars;
        Ref<Ui::CanvasGroup> ribbonCanvasGroup;
        Ref<Ui::CanvasGroup> timeCanvasGroup;
    };

    explicit StarsScreenAnimator(Wiring wiring);

    void SetupBeforeShow();

    /// Shows the screen, and ends when it has left.
    Task<> StarsScreenSequence(int levelStars);

private:
    Sequence RibbonTimeAppearSequence();
    Sequence StarsAppearSequence(int levelStars);
    Sequence StarsDisappearSequence(int levelStars);
    Sequence RibbonTimeDisappearSequence();

    Wiring _ui;

    /// Anchored, so that they hold when the window is resized.
    std::vector<std::pair<Ref<Ui::RectTransform>, Vector2>> _restPositions;
};

}
