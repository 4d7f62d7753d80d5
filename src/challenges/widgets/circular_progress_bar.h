#pragma once

#include "challenges/widgets/progress_bar.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// A ring that fills clockwise, with a handle that rounds off its end.
class CircularProgressBar final : public ProgressBar
{
public:
    struct Wiring
    {
        ProgressBar::Wiring bar;
        Ref<Ui::Image> handlerEdgeImage;
        /// Turns about the ring's centre.
        Ref<SceneObject> fillHandler;
    };

    explicit CircularProgressBar(Wiring wiring) : ProgressBar(wiring.bar), _ui(std::move(wiring)) {}

    void FillAmount(float fillAmount) override;
    Sequence FillAmountAnimationSequence(float fillAmount, float fillDuration) override;
    void SetProgressBarColor(Color color) override;

private:
    float HandleAngle(float fillAmount) const { return -360 * GetFillAmountRemappedAndClamped(fillAmount); }

    Wiring _ui;
};

Ref<CircularProgressBar> BuildCircularProgressBar(Ui::Node parent, float size, Color color);

}
