#include "engine/render/frame_damage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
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

    std::array<Vertex, 3> Corners(std::size_t triangle) const
    {
        return {Corner(triangle, 0), Corner(triangle, 1), Corner(triangle, 2)};
    }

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

    /// Adds a part of a change that has been cut round what hides it. Such parts join only one another, and only
    /// where that adds little, so that a ring stays a ring.
    void AddPiece(Rect piece)
    {
        if (!piece.IsEmpty())
            _pieces.push_back(piece);
    }

    std::vector<Rect> Take()
    {
        std::vector<Rect> areas = std::move(_areas);
        areas.insert(areas.end(), _pieces.begin(), _pieces.end());
        while (areas.size() > MaxChangedAreas + (_pieces.empty() ? 0 : MaxCutAreas))
            JoinCheapestPairOf(areas);
        _pieces.clear();
        DropThoseWithinOthers(areas);
        return areas;
    }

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

    /// The two that grow the least by it become one, in the place of the first; returns that place.
    static std::size_t JoinCheapestPairOf(std::vector<Rect>& areas)
    {
        std::size_t first = 0;
        std::size_t second = 1;
        float cheapest = std::numeric_limits<float>::max();
        for (std::size_t one = 0; one < areas.size(); ++one)
        {
            for (std::size_t other = one + 1; other < areas.size(); ++other)
            {
                const float growth =
                    AreaOf(UnionOf(areas[one], areas[other])) - AreaOf(areas[one]) - AreaOf(areas[other]);
                if (growth < cheapest)
                    cheapest = growth, first = one, second = other;
            }
        }
        areas[first] = UnionOf(areas[first], areas[second]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(second));
        return first;
    }

    void JoinCheapestPair() { Settle(JoinCheapestPairOf(_areas)); }

    /// Small changes within a large one that nothing hides, such as a screen that shows when the one over it goes,
    /// would have their pixels painted twice: 40 % more of the home screen's first picture.
    static void DropThoseWithinOthers(std::vector<Rect>& areas)
    {
        const auto holds = [](Rect outer, Rect inner) {
            return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() &&
                   inner.YMax() <= outer.YMax();
        };
        for (std::size_t index = 0; index < areas.size();)
        {
            const bool isWithin = std::ranges::any_of(
                areas, [&](const Rect& other) { return &other != &areas[index] && holds(other, areas[index]); });
            if (isWithin)
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(index));
            else
                ++index;
        }
    }

    std::vector<Rect> _areas;
    std::vector<Rect> _pieces;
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

namespace
{

/// Makes `room` anew, keeping its first `needed` values, when a frame needs more than it holds, or under a quarter of
/// it while it holds more than `leastBytes`; a new block holds `leastBytes` at least, which gives it pages of its own.
template <class T, class Allocator>
void FitRoom(std::vector<T, Allocator>& room, std::size_t needed, std::size_t leastBytes)
{
    const std::size_t least = leastBytes / sizeof(T);
    if (needed > room.capacity() || (room.capacity() > least && needed < room.capacity() / 4))
    {
        std::vector<T, Allocator> fresh;
        fresh.reserve(std::max(needed, least));
        fresh.assign(room.begin(), room.begin() + static_cast<std::ptrdiff_t>(std::min(needed, room.size())));
        room.swap(fresh);
    }
}

}

/// The least block of a map of pixels: a megabyte.
constexpr std::size_t LeastPixelMap = std::size_t{1} << 20;

void ClearPixelMap(std::vector<int>& map, std::size_t count)
{
    map.clear();
    FitRoom(map, count, LeastPixelMap);
    map.assign(count, -1);
}

void FitPixelMap(UnsetPixelMap& map, std::size_t count)
{
    map.clear();
    FitRoom(map, count, LeastPixelMap);
    map.resize(count);
}

void FitRunRoom(std::vector<std::array<int, 3>>& room, std::size_t used)
{
    FitRoom(room, used, std::size_t{256} << 10);
}

std::size_t AlikeFromTheFirst(const DrawnFrame& before, const DrawList& now, std::span<const RepaintedArea> repainted)
{
    if (before.background != now.Background())
        return 0;
    const Triangles old(before.vertices, before.indices, before.batches);
    const Triangles fresh(now.Vertices(), now.Indices(), now.Batches());
    std::size_t alike = 0;
    while (alike < old.Count() && alike < fresh.Count() && old.Same(alike, fresh, alike) &&
           (repainted.empty() || !ShowsRepainted(fresh, alike, repainted)))
        ++alike;
    return alike;
}

namespace
{

/// A triangle that came, went or changed: in the old list or the new, with the number of the triangles that both
/// frames paint alike before it.
struct Change
{
    bool old;
    std::size_t triangle;
    std::size_t alikeBefore;
};

/// A triangle that both frames paint alike, by its place in the new list; whether its pixels are the same in both.
struct Alike
{
    std::size_t triangle;
    bool samePixels;
};

/// Runs of pixels in each row of a box, [first, end) in its columns, from the left.
class RowRuns
{
public:
    explicit RowRuns(int rows = 0) { Reset(rows); }

    void Reset(int rows)
    {
        _starts.assign(static_cast<std::size_t>(rows) + 1, 0);
        _runs.clear();
        _filled = 0;
    }

    /// Runs must be added row after row, from the left, apart.
    void Add(int row, int first, int end)
    {
        while (_filled < row)
            _starts[++_filled] = static_cast<int>(_runs.size());
        _runs.emplace_back(first, end);
        _starts[row + 1] = static_cast<int>(_runs.size());
    }

    /// Ends the last row added: the rows after it have no runs.
    void Close()
    {
        for (std::size_t row = static_cast<std::size_t>(_filled) + 1; row < _starts.size(); ++row)
            _starts[row] = static_cast<int>(_runs.size());
        _filled = 0;
    }

    int Rows() const { return static_cast<int>(_starts.size()) - 1; }

    std::span<const std::pair<int, int>> Of(int row) const
    {
        return std::span(_runs).subspan(_starts[row], _starts[row + 1] - _starts[row]);
    }

    bool operator==(const RowRuns& other) const { return _starts == other._starts && _runs == other._runs; }

private:
    std::vector<int> _starts;
    std::vector<std::pair<int, int>> _runs;
    int _filled = 0;
};

/// Runs given in any order, sorted and joined where they overlap or touch, row by row. `sorted` is room to sort them
/// in, which takes the runs' memory in exchange.
RowRuns Joined(std::vector<std::array<int, 3>>& runs, int rows, std::vector<std::array<int, 3>>& sorted)
{
    // Put in order of their rows by counting, since they come triangle after triangle, and then each row's few among
    // themselves: the order of a sort of the whole, in a fraction of its time.
    std::vector<int> starts(static_cast<std::size_t>(rows) + 1, 0);
    for (const auto& run : runs)
        ++starts[static_cast<std::size_t>(run[0]) + 1];
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    sorted.resize(runs.size());
    std::vector<int> next(starts.begin(), starts.end() - 1);
    for (const auto& run : runs)
        sorted[static_cast<std::size_t>(next[static_cast<std::size_t>(run[0])]++)] = run;
    for (int row = 0; row < rows; ++row)
        std::sort(sorted.begin() + starts[row], sorted.begin() + starts[row + 1]);
    runs.swap(sorted);
    RowRuns joined(rows);
    for (std::size_t index = 0; index < runs.size();)
    {
        const auto [row, first, end] = runs[index];
        int reach = end;
        for (++index; index < runs.size() && runs[index][0] == row && runs[index][1] <= reach; ++index)
            reach = std::max(reach, runs[index][2]);
        if (first < reach)
            joined.Add(row, first, reach);
    }
    joined.Close();
    return joined;
}

}

/// What the search for a frame's changes keeps for the next: where the triangles painted alike hide what lies under
/// them, while they and what is known of their pictures stay the same, and what that left of the last changes.
struct ChangesMemo
{
    /// A triangle painted alike that may hide some of the box, by its number among those.
    struct Cover
    {
        std::size_t alike;
        std::array<DrawList::Vertex, 3> corners;
        int page;
        BlendMode blend;

        bool operator==(const Cover& other) const
        {
            return alike == other.alike && page == other.page && blend == other.blend &&
                   std::memcmp(corners.data(), other.corners.data(), sizeof(corners)) == 0;
        }
    };

    const PageKnowledge* pages = nullptr;
    std::uint64_t knowledge = 0;
    std::array<int, 4> box = {};
    std::vector<Cover> covers;
    /// For each pixel of the box, the number among the triangles painted alike of the last that hides it in both
    /// frames, -1 when none does.
    std::vector<int> hiddenBy;
    /// Of each number of triangles painted alike before a change, the pixels of each row that none of those after
    /// hides.
    std::map<std::size_t, RowRuns> unhidden;
    /// The changes' pixels, and the pieces cut round what of them shows.
    std::vector<std::pair<std::size_t, RowRuns>> painted;
    std::vector<Rect> pieces;
    /// The runs of a frame's changes, and room to sort them: their memory serves frame after frame, since blocks as
    /// large as a frame's runs, made and freed in each, left holes in the heap that kept its pages from the system.
    /// They keep no more than `FitRunRoom` lets them.
    std::vector<std::array<int, 3>> runs;
    std::vector<std::array<int, 3>> sorted;
};

namespace
{

/// The pixels of large changes, less what the triangles painted alike after each hide in both frames, gathered in runs
/// and then cut into bands of rows that join where that adds little.
class Unhidden
{
public:
    Unhidden(const Triangles& old, const Triangles& fresh, std::span<const Alike> alike, const PageKnowledge& pages)
        : _old(old), _fresh(fresh), _alike(alike), _pages(pages)
    {
    }

    /// `page` is the change's, or -1 when what its picture was is no longer known.
    void Add(Rect bounds, const Change& change, int page) { _changes.push_back({bounds, change, page}); }

    void AddTo(Areas& areas, ChangesMemo& memo) const
    {
        if (_changes.empty())
            return;
        Rect all = _changes.front().bounds;
        for (const Large& large : _changes)
            all = UnionOf(all, large.bounds);
        const int left = static_cast<int>(std::floor(all.x)) - 1;
        const int bottom = static_cast<int>(std::floor(all.y)) - 1;
        const int width = static_cast<int>(std::ceil(all.XMax())) + 1 - left;
        const int height = static_cast<int>(std::ceil(all.YMax())) + 1 - bottom;
        const Rect box = {static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(width),
                          static_cast<float>(height)};
        const std::size_t firstCover = std::ranges::min(_changes, {}, [](const Large& large) {
                                           return large.change.alikeBefore;
                                       }).change.alikeBefore;
        // The triangles painted alike that may hide some of the box: while they, the box and what is known of the
        // pages stay the same, so does what they hide.
        std::vector<ChangesMemo::Cover> covers;
        for (std::size_t index = firstCover; index < _alike.size(); ++index)
        {
            const Alike& cover = _alike[index];
            if (cover.samePixels && _fresh.Bounds(cover.triangle, &Vertex::position).Overlaps(box))
                covers.push_back({index, _fresh.Corners(cover.triangle), _fresh.BatchOf(cover.triangle).page,
                                  _fresh.BatchOf(cover.triangle).blend});
        }
        const std::array<int, 4> place = {left, bottom, width, height};
        if (memo.pages != &_pages || memo.knowledge != _pages.Knowledge() || memo.box != place || memo.covers != covers)
        {
            memo.pages = &_pages;
            memo.knowledge = _pages.Knowledge();
            memo.box = place;
            memo.covers = std::move(covers);
            memo.unhidden.clear();
            memo.painted.clear();
            memo.pieces.clear();
            // For each pixel, the number among the triangles painted alike of the last that hides it in both frames.
            ClearPixelMap(memo.hiddenBy, static_cast<std::size_t>(width) * height);
            for (const ChangesMemo::Cover& cover : memo.covers)
            {
                _pages.ForEachHidingRun(
                    cover.corners, _fresh.BatchOf(_alike[cover.alike].triangle), box, [&](int row, int first, int end) {
                        const auto start = memo.hiddenBy.begin() + (row - bottom) * width;
                        std::fill(start + (first - left), start + (end - left), static_cast<int>(cover.alike));
                    });
            }
        }
        // The changes that the same triangles come after are gathered first, and then cut round what hides them.
        std::vector<const Large*> order;
        for (const Large& large : _changes)
            order.push_back(&large);
        std::ranges::sort(order, {}, [](const Large* large) { return large->change.alikeBefore; });
        std::vector<std::pair<std::size_t, RowRuns>> painted;
        std::vector<std::array<int, 3>>& runs = memo.runs;
        std::size_t mostRuns = 0;
        for (std::size_t first = 0; first < order.size();)
        {
            const std::size_t alikeBefore = order[first]->change.alikeBefore;
            runs.clear();
            std::size_t next = first;
            for (; next < order.size() && order[next]->change.alikeBefore == alikeBefore; ++next)
            {
                const Large& large = *order[next];
                const Triangles& triangles = large.change.old ? _old : _fresh;
                _pages.ForEachPaintedRun(
                    triangles.Corners(large.change.triangle), large.page, box,
                    [&](int row, int from, int to) { runs.push_back({row - bottom, from - left, to - left}); });
            }
            mostRuns = std::max(mostRuns, runs.size());
            painted.emplace_back(alikeBefore, Joined(runs, height, memo.sorted));
            first = next;
        }
        // Changes that paint where the last ones did leave the same pieces.
        if (painted != memo.painted)
        {
            std::vector<std::array<int, 3>>& shown = memo.runs;
            shown.clear();
            for (const auto& [alikeBefore, rows] : painted)
            {
                const RowRuns& unhidden = UnhiddenAfter(memo, alikeBefore);
                for (int row = 0; row < height; ++row)
                    Intersect(row, rows.Of(row), unhidden.Of(row), shown);
            }
            memo.pieces.clear();
            mostRuns = std::max(mostRuns, shown.size());
            Bands(memo.pieces, Joined(shown, height, memo.sorted), left, bottom, width);
            memo.painted = std::move(painted);
        }
        FitRunRoom(memo.runs, mostRuns);
        FitRunRoom(memo.sorted, mostRuns);
        for (const Rect piece : memo.pieces)
            areas.AddPiece(piece);
    }

private:
    /// The runs of each row that none of the triangles painted alike from `alikeBefore` on hides.
    static const RowRuns& UnhiddenAfter(ChangesMemo& memo, std::size_t alikeBefore)
    {
        const auto known = memo.unhidden.find(alikeBefore);
        if (known != memo.unhidden.end())
            return known->second;
        const int width = memo.box[2];
        const int height = memo.box[3];
        RowRuns& unhidden = memo.unhidden[alikeBefore];
        unhidden.Reset(height);
        const int hiddenFrom = static_cast<int>(alikeBefore);
        for (int row = 0; row < height; ++row)
        {
            const int* pixels = memo.hiddenBy.data() + static_cast<std::size_t>(row) * width;
            for (int x = 0; x < width;)
            {
                if (pixels[x] >= hiddenFrom)
                {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < width && pixels[x] < hiddenFrom)
                    ++x;
                unhidden.Add(row, first, x);
            }
        }
        unhidden.Close();
        return unhidden;
    }

    /// Adds the runs of the row that lie in both.
    static void Intersect(int row, std::span<const std::pair<int, int>> one, std::span<const std::pair<int, int>> other,
                          std::vector<std::array<int, 3>>& both)
    {
        for (std::size_t a = 0, b = 0; a < one.size() && b < other.size();)
        {
            const int first = std::max(one[a].first, other[b].first);
            const int end = std::min(one[a].second, other[b].second);
            if (first < end)
                both.push_back({row, first, end});
            if (one[a].second < other[b].second)
                ++a;
            else
                ++b;
        }
    }

    static void Bands(std::vector<Rect>& pieces, const RowRuns& shown, int left, int bottom, int width)
    {
        constexpr int Band = 8;
        // Parts that lie so close together in a band are one.
        constexpr int Gap = 8;
        // How much larger than its parts a joined one may be.
        constexpr float Slack = 1.2f;

        // Each rectangle with the area of the parts that it holds.
        std::vector<std::pair<Rect, float>> open;
        std::vector<std::pair<int, int>> columns;
        const int height = shown.Rows();
        for (int band = 0; band < height; band += Band)
        {
            const int rows = std::min(Band, height - band);
            // The columns in which some row of the band shows something.
            columns.clear();
            for (int row = band; row < band + rows; ++row)
                columns.insert(columns.end(), shown.Of(row).begin(), shown.Of(row).end());
            std::ranges::sort(columns);
            std::vector<std::pair<Rect, float>> next;
            for (std::size_t index = 0; index < columns.size();)
            {
                const int x = columns[index].first;
                int end = columns[index].second;
                for (++index; index < columns.size() && columns[index].first < std::min(end + Gap, width); ++index)
                    end = std::max(end, columns[index].second);
                Rect part = {static_cast<float>(left + x), static_cast<float>(bottom + band),
                             static_cast<float>(end - x), static_cast<float>(rows)};
                float parts = AreaOf(part);
                const auto below = std::ranges::find_if(open, [&](const std::pair<Rect, float>& one) {
                    return one.first.x < part.XMax() && part.x < one.first.XMax() &&
                           AreaOf(UnionOf(one.first, part)) <= Slack * (one.second + parts);
                });
                if (below != open.end())
                {
                    part = UnionOf(below->first, part);
                    parts += below->second;
                    open.erase(below);
                }
                next.emplace_back(part, parts);
            }
            for (const auto& closed : open)
                pieces.push_back(closed.first);
            open = std::move(next);
        }
        for (const auto& closed : open)
            pieces.push_back(closed.first);
    }

    struct Large
    {
        Rect bounds;
        Change change;
        int page;
    };

    const Triangles& _old;
    const Triangles& _fresh;
    std::span<const Alike> _alike;
    const PageKnowledge& _pages;
    std::vector<Large> _changes;
};

}

std::vector<Rect> ChangedAreas(const DrawnFrame& before, const DrawList& now, std::span<const RepaintedArea> repainted,
                               const PageKnowledge* pages, ChangesMemo* memo)
{
    // How far ahead to look for the triangle that the other frame goes on with, past some that came or went.
    constexpr std::size_t LookAhead = 32;
    // A change smaller than this is not worth cutting round what hides it.
    constexpr float LargeChange = 64 * 64;

    const Triangles old(before.vertices, before.indices, before.batches);
    const Triangles fresh(now.Vertices(), now.Indices(), now.Batches());
    std::vector<Change> changes;
    std::vector<Alike> alike;

    // Triangles that both frames paint alike and in the same order paint the same pixels: whatever covers a pixel
    // outside the areas of the others is then the same in both, and comes in the same order.
    std::size_t first = 0;
    std::size_t second = 0;
    while (first < old.Count() && second < fresh.Count())
    {
        if (old.Same(first, fresh, second))
        {
            const bool repaintedHere = !repainted.empty() && ShowsRepainted(fresh, second, repainted);
            if (repaintedHere)
                changes.push_back({false, second, alike.size()});
            alike.push_back({second, !repaintedHere});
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
            changes.push_back({true, first++, alike.size()});
        for (; come > 0; --come)
            changes.push_back({false, second++, alike.size()});
    }
    for (; first < old.Count(); ++first)
        changes.push_back({true, first, alike.size()});
    for (; second < fresh.Count(); ++second)
        changes.push_back({false, second, alike.size()});

    Areas changed;
    std::optional<Unhidden> unhidden;
    if (pages != nullptr)
        unhidden.emplace(old, fresh, alike, *pages);
    for (const Change& change : changes)
    {
        const Triangles& triangles = change.old ? old : fresh;
        Rect bounds = triangles.Bounds(change.triangle, &Vertex::position);
        // What a triangle of the frame before painted is known only while its part of the page is as it was.
        const bool known =
            pages != nullptr && (!change.old || repainted.empty() || !ShowsRepainted(old, change.triangle, repainted));
        const int page = known ? triangles.BatchOf(change.triangle).page : -1;
        if (known)
            bounds = pages->PaintedBounds(triangles.Corners(change.triangle), page);
        if (unhidden && AreaOf(bounds) >= LargeChange)
            unhidden->Add(bounds, change, page);
        else
            changed.Add(bounds);
    }
    if (unhidden)
    {
        ChangesMemo once;
        unhidden->AddTo(changed, memo != nullptr ? *memo : once);
    }
    return changed.Take();
}

std::vector<Rect> ShownFrame::Update(const DrawList& list, Vector2Int corner, Vector2Int size,
                                     std::span<const RepaintedArea> repaintedNow, bool ready,
                                     const PageKnowledge* pages)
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
        if (!_memo)
            _memo = std::make_shared<ChangesMemo>();
        areas = ChangedAreas(_shown->frame, list, repainted, pages, _memo.get());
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
