#pragma once

#include "engine/ui/layout.h"

namespace Tumbletile
{

namespace Ui
{
class Canvas;
}

/// Keeps the debug menu clear of the notches and the footer banner, as they are when it opens.
class DebugMenuContentsResizer final : public Ui::Element
{
public:
    explicit DebugMenuContentsResizer(Ref<Ui::Canvas> parentCanvas) : _parentCanvas(std::move(parentCanvas)) {}

    void OnEnable() override;

private:
    Ref<Ui::Canvas> _parentCanvas;
};

}
