#include "engine/render/frame_damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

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

Rect UnionOf(Rect one, Rect other)
{
    return Rect::FromMinMax(Min(one.Min(), other.Min()), Max(one.Max(), other.Max()));
}

float AreaOf(Rect rect)
{
    return rect.width * rect.height;
}

/// A few rectangles that hold each one that they are given. One that touches or nearly touches another joins it, and
/// when there are too many, the two that grow the least by it become one.
class Areas
{
public:
    void Add(Rect area)
    {
        // A triangle without area covers no pixel's middle.
        if (area.IsEmpty())
            return;
        for (std::size_t index = 0; index < _areas.size(); ++index)
        {
            if (_areas[index].Expanded(Nearness).Overlaps(area))
            {
                _areas[index] = UnionOf(_areas[index], area);
                Settle(index);
                return;
            }
        }
        _areas.push_back(area);
        if (_areas.size() > MaxChangedAreas)
            JoinCheapestPair();
    }

    std::vector<Rect> Take() { return std::move(_areas); }

private:
    static constexpr float Nearness = 4;

    /// The area that has grown takes in those that it now reaches.
    void Settle(std::size_t grown)
    {
        for (std::size_t other = 0; other < _areas.size(); ++other)
        {
            if (other == grown || !_areas[grown].Expanded(Nearness).Overlaps(_areas[other]))
                continue;
            _areas[grown] = UnionOf(_areas[grown], _areas[other]);
            _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(other));
            if (other < grown)
                --grown;
            other = static_cast<std::size_t>(-1);
        }
    }

    void JoinCheapestPair()
    {
        std::size_t first = 0;
        std::size_t second = 1;
        float cheapest = std::numeric_limits<float>::max();
        for (std::size_t one = 0; one < _areas.size(); ++one)
        {
            for (std::size_t other = one + 1; other < _areas.size(); ++other)
            {
                const float growth =
                    AreaOf(UnionOf(_areas[one], _areas[other])) - AreaOf(_areas[one]) - AreaOf(_areas[other]);
                if (growth < cheapest)
                    cheapest = growth, first = one, second = other;
            }
        }
        _areas[first] = UnionOf(_areas[first], _areas[second]);
        _areas.erase(_areas.begin() + static_cast<std::ptrdiff_t>(second));
        Settle(first);
    }

    std::vector<Rect> _areas;
};

/// The whole pixels round `area`, with a rim of one, that lie on a screen of that size.
Rect WholePixelsRound(Rect area, Vector2Int size)
{
    const Vector2 min = Max(Vector2{std::floor(area.x) - 1, std::floor(area.y) - 1}, Vector2::Zero());
    const Vector2 max = Min(Vector2{std::ceil(area.XMax()) + 1, std::ceil(area.YMax()) + 1}, size.ToFloat());
    return Rect::FromMinMax(min, Max(min, max));
}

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

std::vector<Rect> ChangedAreas(const DrawnFrame& before, const DrawList& now, std::span<const RepaintedArea> repainted)
{
    // How far ahead to look for the triangle that the other frame goes on with, past some that came or went.
    constexpr std::size_t LookAhead = 32;

    const Triangles old(before.vertices, before.indices, before.batches);
    const Triangles fresh(now.Vertices(), now.Indices(), now.Batches());
    Areas changed;
    const auto oldOne = [&](std::size_t triangle) { changed.Add(old.Bounds(triangle, &Vertex::position)); };
    const auto freshOne = [&](std::size_t triangle) { changed.Add(fresh.Bounds(triangle, &Vertex::position)); };

    // Triangles that both frames paint alike and in the same order paint the same pixels: whatever covers a pixel
    // outside the areas of the others is then the same in both, and comes in the same order.
    std::size_t first = 0;
    std::size_t second = 0;
    while (first < old.Count() && second < fresh.Count())
    {
        if (old.Same(first, fresh, second))
        {
            if (!repainted.empty() && ShowsRepainted(fresh, second, repainted))
                freshOne(second);
            ++first, ++second;
            continue;
        }
        std::size_t gone = 0;
        std::size_t come = 0;
        for (std::size_t step = 1; step <= LookAhead && gone == 0 && come == 0; ++step)
        {
            if (first + step < old.Count() && old.Same(first + step, fresh, second))
                gone = step;
            else if (second + step < fresh.Count() && old.Same(first, fresh, second + step))
                come = step;
        }
        if (gone == 0 && come == 0)
            gone = come = 1;
        for (; gone > 0; --gone)
            oldOne(first++);
        for (; come > 0; --come)
            freshOne(second++);
    }
    for (; first < old.Count(); ++first)
        oldOne(first);
    for (; second < fresh.Count(); ++second)
        freshOne(second);
    return changed.Take();
}

std::vector<Rect> ShownFrame::Update(const DrawList& list, Vector2Int corner, Vector2Int size,
                                     std::span<const RepaintedArea> repaintedNow, bool ready)
{
    _heldRepaints.insert(_heldRepaints.end(), repaintedNow.begin(), repaintedNow.end());
    if (!ready)
        return {};
    const std::vector<RepaintedArea> repainted = std::exchange(_heldRepaints, {});
    const Rect whole = {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    std::vector<Rect> areas;
    if (!_shown || _shown->corner != corner || _shown->size != size || _shown->frame.background != list.Background())
        areas.push_back(whole);
    else
    {
        areas = ChangedAreas(_shown->frame, list, repainted);
        for (Rect& area : areas)
            area = WholePixelsRound(area, size);
        std::erase_if(areas, [](Rect area) { return area.IsEmpty(); });
    }
    if (!areas.empty())
    {
        if (!_shown)
            _shown.emplace();
        _shown->corner = corner;
        _shown->size = size;
        _shown->frame.Assign(list);
    }
    return areas;
}

}
