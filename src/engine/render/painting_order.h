#pragma once

#include "engine/math/matrix.h"

#include <memory>
#include <span>
#include <vector>

namespace Tumbletile
{

class Camera;
class Renderer;

/// A renderer in its place, with its object's transform, which is taken while the object is at hand: drawing moves
/// nothing.
struct PaintedRenderer
{
    Renderer* renderer;
    Matrix localToWorld;
};

/// Puts the renderers of a frame in the order they are painted in: each camera's, and the overlays. The frame builder
/// owns one, which keeps its lists from one frame to the next.
///
/// A scene of many renderers spreads them over more memory than the processor's nearer caches hold, so that each walk
/// over them fetches every one of them anew. One walk serves all the cameras and the overlays, and whatever the
/// drawing needs of a renderer's object is taken on the way.
class PaintingOrder
{
public:
    PaintingOrder();
    ~PaintingOrder();
    PaintingOrder(const PaintingOrder&) = delete;
    PaintingOrder& operator=(const PaintingOrder&) = delete;

    /// Sorts anew those that each of the cameras shows, and the active overlays.
    void Find(std::span<const Camera* const> cameras);

    /// The renderers that a camera sees, in the order they were made, each once.
    std::span<const PaintedRenderer> Seen() const { return _seen; }

    /// What the camera of that index in the last `Find` shows, from the back to the front, as places in `Seen`.
    std::span<const int> OfCamera(std::size_t index) const;

    /// The active overlays, from the back to the front.
    std::span<const PaintedRenderer> Overlays() const { return _overlays; }

private:
    class Tree;

    std::vector<std::unique_ptr<Tree>> _trees;
    std::vector<PaintedRenderer> _seen;
    std::vector<PaintedRenderer> _overlays;
};

/// The renderers that the camera shows, from the back to the front.
std::vector<Renderer*> RenderersInOrder(const Camera& camera);

}
