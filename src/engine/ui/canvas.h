#pragma once

#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/render/renderer.h"
#include "runtime/task.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Tumbletile::Ui
{

class RectTransform;

enum class RenderMode
{
    /// Over everything that cameras paint. World units are screen pixels.
    Overlay,
    /// In front of a camera, sorted among the sprites. Without a camera it acts as an overlay.
    Camera,
};

/// Paints the graphics below it, parents before children. A root canvas covers the screen. One inside another follows
/// the root's mode, and is painted in its place unless it overrides the sorting. Disabled, it hides all below it.
class Canvas final : public Renderer
{
public:
    /// The canvases that are painted by themselves, from the back to the front.
    static std::vector<Canvas*> InPaintingOrder();

    /// Part of each frame's layout.
    static void FitAllToScreen();

    RectTransform& Transform() const;
    bool IsRoot() const { return Parent() == nullptr; }
    Canvas& Root();
    const Canvas& Root() const;

    RenderMode Mode() const { return Root()._mode; }
    void SetMode(RenderMode mode);
    Ref<Camera> WorldCamera() const { return Root()._camera; }
    void SetWorldCamera(Ref<Camera> camera);

    /// How far in front of the camera it stands.
    float PlaneDistance() const { return _planeDistance; }
    void SetPlaneDistance(float distance);

    /// An inner canvas then has its own sorting layer and order, and escapes the clips above it.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool overrides);

    /// While off, taps pass through the canvas.
    bool TakesTaps() const { return _takesTaps; }
    void SetTakesTaps(bool takes) { _takesTaps = takes; }

    /// Screen pixels to a canvas unit.
    float ScaleFactor() const;
    Rect PixelRect() const;
    Matrix WorldToScreen() const;

    /// Sizes and places a root canvas now rather than at the end of the frame.
    void FitToScreen();

    /// For a canvas that is to be enabled soon, as a panel under a splash screen: lays out what it would show as it
    /// stands, faded in, and paints the pictures new to it ahead, those that any thread may paint on the workers and
    /// the others here, for the frames that show it to take (`PaintedAhead`). Nothing shows meanwhile. What they do
    /// not take is let go of a second after the canvas is enabled, five if it is not, or once it goes. Only in a
    /// window. The inactive objects of `mayShow` below it, such as the buttons of which a decision still to come turns
    /// some on, are laid out and painted too, as if they were active where they stand.
    void PaintAhead(std::span<SceneObject* const> mayShow = {});

    void Draw(DrawList& list) override;
    bool IsOverlay() const override;
    bool IsSeenBy(const Camera& camera) const override;
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged(bool keptWorldPose) override;

private:
    Task<> LetGoOfPaintedAhead(std::uint64_t batch, double seconds);

    /// The canvas above, which every frame asks for many times. Finding it walks up the tree, so it is kept until the
    /// world changes or a canvas moves.
    Canvas* Parent() const;
    bool IsShown() const;
    bool IsPaintedByItself() const;

    InstanceList<Canvas> _instance{this};
    mutable Canvas* _parent = nullptr;
    /// The world's revision and the count of moves when `_parent` was found.
    mutable std::pair<std::uint64_t, std::uint64_t> _parentFoundAt = {0, 0};
    Ref<Camera> _camera;
    RenderMode _mode = RenderMode::Overlay;
    float _planeDistance = 100;
    bool _overrideSorting = false;
    bool _takesTaps = true;
    /// What `PaintAhead` painted last, until it is let go of.
    std::optional<std::uint64_t> _paintedAhead;
};

}
