#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/render/sprite.h"

#include <span>
#include <vector>

namespace Tumbletile
{

class Atlas;
struct AtlasRegion;

enum class BlendMode
{
    Normal,
    Additive,
};

/// How a shape is coloured.
struct Paint
{
    Color tint = {};
    BlendMode blend = BlendMode::Normal;

    /// Takes the colour out of the picture and the tint, as on a button that is off.
    bool grey = false;
};

/// A corner of a mesh. `uv` is (0, 0) at the sprite's lower left corner and (1, 1) at its upper right.
struct MeshVertex
{
    Vector2 position = {};
    Vector2 uv = {};
    Color color = {};
};

/// The triangles of one frame in painting order, joined into as few draw calls as the atlas allows. Shapes are given in
/// the space of the current transform. An empty sprite draws as plain white. Clipping costs no draw call.
class DrawList
{
public:
    /// A corner in screen pixels, y up, with its place on an atlas page.
    struct Vertex
    {
        Vector2 position;
        Vector2 uv;
        Color color;
    };

    /// A run of indices that is one draw call.
    struct Batch
    {
        int page;
        BlendMode blend;
        int firstIndex;
        int indexCount;
    };

    explicit DrawList(Atlas& atlas);

    /// Empties the list for a new frame.
    void Begin(Vector2 screenSize);

    /// From world space to screen pixels. Resets the transform.
    void SetView(const Matrix& worldToScreen);
    const Matrix& View() const { return _view; }

    /// From the space of the following shapes to world space.
    void SetTransform(const Matrix& localToWorld);

    /// Until the matching `PopClip`, draws only inside the upright screen rectangle round `area`, and inside the
    /// clips pushed before.
    void PushClip(Rect area);
    void PushScreenClip(Rect pixels);
    void PopClip();
    void PopAllClips() { _clips.resize(1); }

    /// The upright screen rectangle round `area`.
    Rect ToScreen(Rect area) const;

    /// False when nothing of `area` could show.
    bool IsVisible(Rect area) const;

    void AddRect(Rect area, const Paint& paint);

    /// Stretches the sprite over `area`. A negative width or height mirrors it.
    void AddSprite(const Sprite& sprite, Rect area, const Paint& paint = {});

    /// Stretches only a part of the sprite, given in fractions of it, over `area`.
    void AddSpritePart(const Sprite& sprite, Rect area, Rect part, const Paint& paint = {});

    /// Nine slices: a pixel of the borders takes `borderScale` units. They shrink together where they do not fit.
    void AddSliced(const Sprite& sprite, Rect area, float borderScale, const Paint& paint = {}, bool fillCenter = true);

    /// Triangles, three indices each.
    void AddMesh(const Sprite& sprite, std::span<const MeshVertex> vertices, std::span<const int> indices,
                 const Paint& paint = {});

    /// What the screen is cleared to.
    Color Background() const { return _background; }
    void SetBackground(Color color) { _background = color; }

    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const int> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    Vector2 Project(Vector2 point) const;
    Vector2 AxisScale() const;
    AtlasRegion RegionFor(const Sprite& sprite, Vector2 shownPixels, bool grey);
    void AddQuad(const AtlasRegion& region, Vector2 min, Vector2 max, Rect part, const Paint& paint);
    void AddPolygon(std::span<const Vertex> corners, int page, BlendMode blend);
    void Append(std::span<const Vertex> corners, int page, BlendMode blend);

    Atlas& _atlas;
    Color _background = Color::Black();
    Matrix _view;
    Matrix _toScreen;
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

}
