/*
 * Binds the getters and setters of interface components and sprites into properties that a tween
 * or clip can drive. Each function only pairs two member functions; reading and writing happen
 * later, through the reference that the property holds. Components are their own target, while the
 * two rectangle properties name the scene object instead.
 */
#include "engine/tween/properties.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Tumbletile::Properties
{
namespace
{

/// A rectangle is its object's place, so killing the object's tweens must find those of the rectangle.
AnimatedProperty OfRectangle(const Ref<Ui::RectTransform>& rectangle, Vector2 (Ui::RectTransform::*get)() const,
                             void (Ui::RectTransform::*set)(Vector2))
{
    AnimatedProperty property = AnimatedProperty::Of(rectangle, get, set);
    // Only the target changes; the getter and setter still work on the rectangle. An empty
    // reference has no owner to ask and stays as it is.
    if (rectangle)
        property.target = rectangle->Owner();
    return property;
}

}

AnimatedProperty AnchoredPosition(const Ref<Ui::RectTransform>& target)
{
    // Both axes form one value, from which `Channel` can single out x or y.
    return OfRectangle(target, &Ui::RectTransform::AnchoredPosition, &Ui::RectTransform::SetAnchoredPosition);
}

AnimatedProperty SizeDelta(const Ref<Ui::RectTransform>& target)
{
    return OfRectangle(target, &Ui::RectTransform::SizeDelta, &Ui::RectTransform::SetSizeDelta);
}

AnimatedProperty Alpha(const Ref<Ui::CanvasGroup>& target)
{
    return AnimatedProperty::Of(target, &Ui::CanvasGroup::Alpha, &Ui::CanvasGroup::SetAlpha);
}

AnimatedProperty Alpha(const Ref<Ui::Graphic>& target)
{
    return AnimatedProperty::Of(target, &Ui::Graphic::Alpha, &Ui::Graphic::SetAlpha);
}

AnimatedProperty Alpha(const Ref<SpriteRenderer>& target)
{
    return AnimatedProperty::Of(target, &SpriteRenderer::Alpha, &SpriteRenderer::SetAlpha);
}

AnimatedProperty Tint(const Ref<Ui::Graphic>& target)
{
    return AnimatedProperty::Of(target, &Ui::Graphic::GetColor, &Ui::Graphic::SetColor);
}

AnimatedProperty FillAmount(const Ref<Ui::Image>& target)
{
    return AnimatedProperty::Of(target, &Ui::Image::FillAmount, &Ui::Image::SetFillAmount);
}

}
