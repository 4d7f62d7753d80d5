#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_events.h"

namespace Tumbletile
{

/// Follows a drag, as far as `RestrictPositionToScreen` lets it.
class DraggableElement : public Ui::Element, public Ui::IDragHandler
{
public:
    /// With `autoSetup` it takes the nearest canvas when it is created.
    explicit DraggableElement(bool autoSetup = true) : _autoSetup(autoSetup) {}

    bool IsDragged() const { return _isDragged; }
    virtual void Setup(Ref<Ui::Canvas> canvas) { _canvas = std::move(canvas); }

    void OnCreate() override;
    void OnBeginDrag(const Ui::PointerEvent&) override { _isDragged = true; }
    void OnDrag(const Ui::PointerEvent& event) override;
    void OnEndDrag(const Ui::PointerEvent&) override { _isDragged = false; }

protected:
    virtual Vector2 RestrictPositionToScreen(Vector2) const { return {}; }

private:
    Ref<Ui::Canvas> _canvas;
    bool _autoSetup;
    bool _isDragged = false;
};

}
