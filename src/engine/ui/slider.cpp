/*
 * Keeps a value within its range and shows it through the anchors or fill amount of its parts.
 * Presses and drags become a fraction of the track, then a value, and end in `Set`, as calls from
 * code do.
 */
#include "engine/ui/slider.h"

#include "engine/ui/hierarchy.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <utility>

namespace Tumbletile::Ui
{

void Slider::SetRange(float min, float max)
{
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool whole)
{
    _wholeNumbers = whole;
    SetValue(_value);
}

void Slider::OnAttach()
{
    Selectable::OnAttach();
    ShowValue();
}

void Slider::OnPointerDown(const PointerEvent& event)
{
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event)
{
    // A press gets here without `WantsDrag` being asked, and the control may be locked during a
    // drag.
    if (!IsUsable())
        return;
    const Ref<RectTransform> part = _parts.handle ? _parts.handle : _parts.fill;
    const RectTransform& track = part && part->ParentRect() ? *part->ParentRect() : Transform();
    const Rect rect = track.LocalRect();
    // On a track from -100 to 100, a pointer at 50 gives 0.75.
    SetNormalizedValue(Math::InverseLerp(rect.x, rect.XMax(), track.ScreenToLocal(event.position).x));
}

void Slider::Set(float value, bool notify)
{
    // Clamping comes last, so the bounds win over rounding.
    value = Math::Clamp(_wholeNumbers ? Math::Round(value) : value, _min, _max);
    const bool changed = std::exchange(_value, value) != value;
    // Runs even for an unchanged value, because a new range moves its fraction.
    ShowValue();
    if (changed && notify)
        OnValueChanged.Invoke(value);
}

void Slider::ShowValue()
{
    const float fraction = NormalizedValue();
    if (const auto& handle = _parts.handle)
        handle->SetAnchors(handle->AnchorMin().WithX(fraction), handle->AnchorMax().WithX(fraction));
    if (const auto& fill = _parts.fill)
    {
        auto* image = FindEnabled<Image>(*fill->Owner());
        if (image && image->GetFillMethod() != FillMethod::None)
            image->SetFillAmount(fraction);
        else
            fill->SetAnchors(fill->AnchorMin().WithX(0), fill->AnchorMax().WithX(fraction));
    }
}

}
