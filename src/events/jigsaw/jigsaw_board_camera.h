#pragma once

#include "engine/scene/component.h"

namespace Tumbletile
{

/// The square on the main panel that the puzzle is drawn in: the faint pieces of the whole picture behind, and the
/// placed ones in front. Its size says how many cells it shows across, half of that being the camera's size.
class JigsawBoardCamera final : public Component
{
public:
    struct Wiring
    {
        Ref<SceneObject> bg;
        Ref<SceneObject> fg;
    };

    explicit JigsawBoardCamera(Wiring wiring) : _ui(std::move(wiring)) {}

    /// Half the cells across.
    void SetCameraSize(float size) { _size = size; }
    float CameraSize() const { return _size; }
    /// The side of one cell, in the canvas's units.
    float CellSize() const;
    /// Screen pixels to a unit of the canvas.
    float PixelsPerUnit() const;

    const Ref<SceneObject>& GetBackground() const { return _ui.bg; }
    const Ref<SceneObject>& GetForeground() const { return _ui.fg; }

private:
    Wiring _ui;
    float _size = 5;
};

}
