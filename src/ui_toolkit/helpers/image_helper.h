#pragma once

#include "engine/ui/image.h"

namespace Tumbletile::ImageHelper
{

/// Makes the image as large as fits in the rectangle, in its sprite's shape. Without a sprite nothing happens.
void FitAspectRatioInsideAnotherRect(const Ui::Image& image, const Ui::RectTransform& rect);

/// The scale at which the sprite just fits; 1 without a sprite.
float GetScaleDifference(const Ui::Image& image, const Ui::RectTransform& rect);

}
