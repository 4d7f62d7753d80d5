#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/layout.h"
#include "runtime/task.h"

namespace Tumbletile::Ui
{

/// Base of what a canvas paints into a rectangle.
class Graphic : public LayoutPart
{
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color);
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { SetColor(_color.WithAlpha(alpha)); }

    /// A second colour that multiplies the first, so that a control can show its state without losing its own colour.
    Color Tint() const { return _tint; }
    void CrossFadeTint(Color tint, float unscaledSeconds);

    bool IsGrey() const { return _grey; }
    void SetGrey(bool grey);

    /// Whether it takes taps, and so keeps them from what lies behind it.
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool takesTaps) { _raycastTarget = takesTaps; }

    /// Negative insets make it easier to hit.
    Insets RaycastPadding() const { return _raycastPadding; }
    void SetRaycastPadding(Insets padding) { _raycastPadding = padding; }

    /// Adds its shapes in its object's space. `inherited` holds the tint and the canvas groups, but not `GetColor()`.
    virtual void Draw(DrawList& list, const Paint& inherited) = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// The copy takes no taps.
    void CopyGraphicTo(Graphic& copy) const;

private:
    Task<> FadeTint(float seconds);

    Color _color;
    Color _tint;
    Color _targetTint;
    Routine _tintFade;
    Insets _raycastPadding;
    bool _grey = false;
    bool _raycastTarget = true;
};

/// Takes taps and shows nothing.
class HitArea final : public Graphic
{
public:
    void Draw(DrawList&, const Paint&) override {}
};

}
