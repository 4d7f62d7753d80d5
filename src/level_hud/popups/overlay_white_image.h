/*
 * Declares the flash component, which keeps its sequence as a member so that a new call can
 * replace a running one, and the function that builds it under a parent node.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

namespace Ui
{
class Canvas;
}

/// The short white flash of a lightning strike.
class OverlayWhiteImage final : public Component
{
public:
    struct Wiring
    {
        Ref<Ui::Canvas> overlayCanvas;
        Ref<Ui::Graphic> overlayWhiteImage;
    };

    explicit OverlayWhiteImage(Wiring wiring) : _parts(std::move(wiring)) {}

    void AnimateOverlayWhiteImage();
    void OnCreate() override;

private:
    Wiring _parts;
    Sequence _sequence;
};

Ref<OverlayWhiteImage> BuildOverlayWhiteImage(Ui::Node parent);

}
