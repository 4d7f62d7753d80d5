/*
 * Fills the bar's image, at once or by a tween. Both ways pass the amount through the same remap
 * and clamp, so a tween ends where a direct fill would stand.
 */
#include "challenges/widgets/progress_bar.h"

#include "engine/tween/graphic_tweens.h"
#include "engine/ui/image.h"
#include "foundation/utilities/number_extensions.h"
#include "runtime/format.h"

#include <algorithm>

namespace Tumbletile
{

void ProgressBar::FillAmount(float fillAmount)
{
    _bar.fillImage->SetFillAmount(GetFillAmountRemappedAndClamped(fillAmount));
}

Sequence ProgressBar::FillAmountAnimationSequence(float fillAmount, float fillDuration)
{
    return Sequence::Create(this).Append(
        Tweens::FillAmount(_bar.fillImage, GetFillAmountRemappedAndClamped(fillAmount), fillDuration));
}

void ProgressBar::SetProgressBarColor(Color color)
{
    _bar.fillImage->SetColor(color);
}

float ProgressBar::GetFillAmountRemappedAndClamped(float value) const
{
    // With a range of 0.1 to 0.9, a value of 0.25 becomes 0.3. The clamp comes last, so it bounds
    // the image's fill with or without the remap.
    if (_bar.useRemapValue)
        value = Remap(value, 0, 1, _bar.minRemapFillAmount, _bar.maxRemapFillAmount);
    return std::clamp(value, 0.0f, 1.0f);
}

std::string Progress::Text() const
{
    // The count is not capped: 12 of 10 gives "12/10", though Fraction() stops at 1.
    return Format("{0}/{1}", collected, required);
}

}
