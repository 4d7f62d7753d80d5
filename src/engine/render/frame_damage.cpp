#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Tumbletile
{
namespace
{

using Vertex = DrawList::Vertex;

/// The triangles of a frame in painting order, each with the batch that draws it.
class Triangles
{
public:
    Triangles(std::span<const Vertex> vertices, std::span<const int> indices, std::span<const DrawList::Batch> batches)
        : _vertices(vertices), _indices(indices)
    {
        for (const DrawList::Batch& batch : batches)
        {
            for (int first = batch.firstIndex; first < batch.firstIndex + batch.indexCount; first += 3)
                _triangles.push_back({first, &batch});
        }
    }

    std::size_t Count() const { return _triangles.size(); }

    const Vertex& Corner(std::size_t triangle, int corner) const
    {
        return _vertices[_indices[_triangles[triangle].firstIndex + corner]];
    }

    const DrawList::Batch& BatchOf(std::size_t triangle) const { return *_triangles[triangle].batch; }

    /// Compared as bytes: a vertex has no padding, and a value that is not a number equals itself.
    bool Same(std::size_t triangle, const Triangles& other, std::size_t otherTriangle) const
    {
        const DrawList::Batch& batch = BatchOf(triangle);
        const DrawList::Batch& otherBatch = other.BatchOf(otherTriangle);
        if (batch.page != otherBatch.page || batch.blend != otherBatch.blend)
            return false;
        for (int corner = 0; corner < 3; ++corner)
        {
            if (std::memcmp(&Corner(triangle, corner), &other.Corner(otherTriangle, corner), sizeof(Vertex)) != 0)
                return false;
        }
        return true;
    }

    Rect Bounds(std::size_t triangle, Vector2 Vertex::* field) const
    {
        Vector2 min = Corner(triangle, 0).*field;
        Vector2 max = min;
        for (int corner = 1; corner < 3; ++corner)
        {
            min = Min(min, Corner(triangle, corner).*field);
            max = Max(max, Corner(triangle, corner).*field);
        }
        return Rect::FromMinMax(min, max);
    }

private:
    struct Triangle
    {
        int firstIndex;
        const DrawList::Batch* batch;
    };

    std::span<const Vertex> _vertices;
    std::span<const int> _indices;
    std::vector<Triangle> _triangles;
};

/// Grows to hold each rectangle that it is given.
class Union
{
public:
    void Add(Rect area)
    {
        if (_empty)
            _min = area.Min(), _max = area.Max();
        else
            _min = Min(_min, area.Min()), _max = Max(_max, area.Max());
        _empty = false;
    }

    Rect Result() const { return _empty ? Rect{} : Rect::FromMinMax(_min, _max); }

private:
    bool _empty = true;
    Vector2 _min;
    Vector2 _max;
};

/// Whether the triangle's picture overlaps a repainted area. Areas that touch count too, for filtering reaches over.
bool ShowsRepainted(const Triangles& triangles, std::size_t triangle, std::span<const RepaintedArea> repainted)
{
    const int page = triangles.BatchOf(triangle).page;
    const Rect uv = triangles.Bounds(triangle, &Vertex::uv);
    return std::ranges::any_of(repainted, [&](const RepaintedArea& area) {
        return area.page == page && uv.x <= area.uv.XMax() && area.uv.x <= uv.XMax() && uv.y <= area.uv.YMax() &&
               area.uv.y <= uv.YMax();
    });
}

}

void DrawnFrame::Assign(const DrawList& list)
{
    background = list.Background();
    vertices.assign(list.Vertices().begin(), list.Vertices().end());
    indices.assign(list.Indices().begin(), list.Indices().end());
    batches.assign(list.Batches().begin(), list.Batches().end());
}

Rect ChangedArea(const DrawnFrame& before, const DrawList& now, std::span<const RepaintedArea> repainted)
{
    const Triangles old(before.vertices, before.indices, before.batches);
    const Triangles fresh(now.Vertices(), now.Indices(), now.Batches());

    // What both begin and end with is painted alike, in the same order, so only the middles can differ.
    const std::size_t shorter = std::min(old.Count(), fresh.Count());
    std::size_t start = 0;
    while (start < shorter && old.Same(start, fresh, start))
        ++start;
    std::size_t end = 0;
    while (end < shorter - start && old.Same(old.Count() - 1 - end, fresh, fresh.Count() - 1 - end))
        ++end;

    Union changed;
    for (std::size_t triangle = start; triangle < old.Count() - end; ++triangle)
        changed.Add(old.Bounds(triangle, &Vertex::position));
    for (std::size_t triangle = 0; triangle < fresh.Count(); ++triangle)
    {
        const bool inMiddle = triangle >= start && triangle < fresh.Count() - end;
        if (inMiddle || (!repainted.empty() && ShowsRepainted(fresh, triangle, repainted)))
            changed.Add(fresh.Bounds(triangle, &Vertex::position));
    }
    return changed.Result();
}

}
