#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Tumbletile
{

namespace Ui
{
class Image;
class Label;
}

/// A challenge's bar, which is filled at once or by a tween.
class ProgressBar : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Image> fillImage;
        /// Maps 0 to 1 onto this part of the image.
        bool useRemapValue = false;
        float minRemapFillAmount = 0;
        float maxRemapFillAmount = 1;
    };

    explicit ProgressBar(Wiring wiring) : _bar(std::move(wiring)) {}

    virtual void FillAmount(float fillAmount);
    virtual Sequence FillAmountAnimationSequence(float fillAmount, float fillDuration);
    virtual void SetProgressBarColor(Color color);

protected:
    float GetFillAmountRemappedAndClamped(float value) const;

private:
    Wiring _bar;
};

/// How far a count has come towards its goal.
struct Progress
{
    int collected = 0;
    int required = 0;

    bool IsFull() const { return collected >= required; }
    /// From 0 to 1.
    float Fraction() const { return IsFull() ? 1 : static_cast<float>(collected) / static_cast<float>(required); }
    /// "3/10".
    std::string Text() const;

    bool operator==(const Progress&) const = default;
};

}
