/*
 * Scales an image's sprite to the largest size that stays within a rectangle.
 */
#include "ui_toolkit/helpers/image_helper.h"

#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace Tumbletile::ImageHelper
{

void FitAspectRatioInsideAnotherRect(const Ui::Image& image, const Ui::RectTransform& rect)
{
    if (image.GetSprite())
        image.Transform().SetSizeDelta(image.GetSprite().Size() * GetScaleDifference(image, rect));
}

float GetScaleDifference(const Ui::Image& image, const Ui::RectTransform& rect)
{
    if (!image.GetSprite())
        return 1;
    const Vector2 size = image.GetSprite().Size();
    // The tighter side decides: a sprite of 200 by 100 in a rectangle of 300 by 300 gives min(1.5,
    // 3) = 1.5, so the image becomes 300 by 150.
    return std::min(rect.Width() / size.x, rect.Height() / size.y);
}

}
