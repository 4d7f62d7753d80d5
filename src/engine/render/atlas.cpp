#include "engine/render/atlas.h"

#include "engine/render/picture.h"
#include "runtime/uncaught.h"

#include <algorithm>
#include <utility>

namespace Tumbletile
{

namespace
{

constexpr int PageSide = 2048;
constexpr std::size_t SharedPageBudget = 2;
constexpr std::size_t IdleOwnPageBytes = 12 << 20;
constexpr int LargestSharedArea = 512 * 512;
constexpr float SmallestSide = 8;
constexpr float LargestSide = PageSide - 2 * Atlas::Padding;

/// Beyond this, bilinear filtering skips pixels and edges turn jagged.
constexpr float MostShrinking = 2.05f;

/// So many pictures are painted in a frame before others make do with a size they already have.
constexpr int AddsPerFrame = 4;

/// The fewest pixels that look sharp. Small things such as letters get more than they cover, since they rarely lie on
/// the pixel grid.
Vector2 PixelsNeeded(const Picture& picture, Vector2 shown)
{
    constexpr float smallPicture = 80;
    const float oversampling = shown.x < smallPicture && shown.y < smallPicture ? 1.4f : 1;
    const Vector2 most = picture.MostPixels();
    auto side = [](float wanted, float limit) {
        return Math::Clamp(wanted > SmallestSide ? wanted : SmallestSide, 1, limit < LargestSide ? limit : LargestSide);
    };
    return {side(shown.x * oversampling, most.x), side(shown.y * oversampling, most.y)};
}

/// Sizes go in half octaves, so that something that grows is painted only a few times.
Vector2Int PixelsToPaint(const Picture& picture, Vector2 shown)
{
    auto side = [](float needed, float limit) {
        const float step = std::exp2(std::ceil(std::log2(needed) * 2) / 2);
        return Math::CeilToInt(std::min({std::max(step, needed), limit, LargestSide}));
    };
    const Vector2 needed = PixelsNeeded(picture, shown);
    return {side(needed.x, picture.MostPixels().x), side(needed.y, picture.MostPixels().y)};
}

bool Serves(int side, float needed, float shown)
{
    const auto pixels = static_cast<float>(side);
    return pixels >= needed && (pixels <= shown * MostShrinking || pixels <= needed * 1.42f + 1);
}

}

std::size_t Atlas::Page::ByteCount() const
{
    return static_cast<std::size_t>(size.x) * size.y * 4;
}

bool Atlas::Page::Reserve(Vector2Int area, Vector2Int& corner)
{
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& candidate) {
        return candidate.height >= area.y && candidate.height < area.y * 4 / 3 && candidate.used + area.x <= size.x;
    });
    if (shelf == shelves.end())
    {
        const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
        if (top + area.y > size.y)
            return false;
        shelf = shelves.insert(shelves.end(), {top, area.y, 0});
    }
    corner = {shelf->used, shelf->top};
    shelf->used += area.x;
    return true;
}

Bitmap Atlas::Upload::Pixels() const
{
    Bitmap bitmap;
    if (Guarded([&] { bitmap = picture->RasterizeForTexture(size, grey); }))
        return bitmap;
    return Bitmap::Blank(size + Vector2Int::One() * (2 * Padding));
}

void Atlas::BeginFrame()
{
    TrimSharedPages();
    TrimOwnPages();
    ++_frame;
    _addedThisFrame = 0;
    _wantsAnotherFrame = false;
}

AtlasRegion Atlas::Place(const std::shared_ptr<const Picture>& picture, Vector2 shownPixels, bool grey)
{
    const Entry* entry = FindFitting(*picture, shownPixels, grey);
    if (!entry && _addedThisFrame >= AddsPerFrame)
        entry = FindStandIn(*picture, shownPixels, grey);
    if (!entry)
        entry = Add(picture, PixelsToPaint(*picture, shownPixels), grey);
    entry->page->lastFrame = _frame;
    return entry->region;
}

std::vector<Atlas::Upload> Atlas::TakeUploads()
{
    return std::exchange(_uploads, {});
}

std::size_t Atlas::ByteCount() const
{
    std::size_t bytes = 0;
    for (const auto& [number, page] : _pages)
        bytes += page.ByteCount();
    return bytes;
}

void Atlas::Clear()
{
    _pages.clear();
    _entries.clear();
    _uploads.clear();
    _wasEmptied = true;
}

const Atlas::Entry* Atlas::FindFitting(const Picture& picture, Vector2 shownPixels, bool grey)
{
    const Vector2 needed = PixelsNeeded(picture, shownPixels);
    for (const Entry& entry : _entries[picture.Id()])
    {
        if (entry.grey == grey && Serves(entry.size.x, needed.x, shownPixels.x) &&
            Serves(entry.size.y, needed.y, shownPixels.y))
            return &entry;
    }
    return nullptr;
}

const Atlas::Entry* Atlas::FindStandIn(const Picture& picture, Vector2 shownPixels, bool grey)
{
    for (const Entry& entry : _entries[picture.Id()])
    {
        const Vector2 stretch = shownPixels / entry.size.ToFloat();
        if (entry.grey == grey && entry.firstFrame < _frame && stretch.x <= 2 && stretch.y <= 2)
        {
            _wantsAnotherFrame = true;
            return &entry;
        }
    }
    return nullptr;
}

const Atlas::Entry* Atlas::Add(const std::shared_ptr<const Picture>& picture, Vector2Int size, bool grey)
{
    constexpr Vector2Int rim = {Padding, Padding};
    Vector2Int corner;
    const int number = Reserve(size + rim * 2, corner);
    Page& page = _pages.at(number);
    const Vector2 pageSize = page.size.ToFloat();
    const Rect uv = Rect::FromMinMax((corner + rim).ToFloat() / pageSize, (corner + rim + size).ToFloat() / pageSize);

    ++_addedThisFrame;
    _uploads.push_back({picture, number, corner, size, grey});
    return &_entries[picture->Id()].emplace_back(Entry{size, grey, {number, uv}, &page, _frame});
}

int Atlas::Reserve(Vector2Int area, Vector2Int& corner)
{
    const bool isShared = area.x * area.y <= LargestSharedArea && area.y <= PageSide / 2;
    for (auto& [number, page] : _pages)
    {
        if (isShared && page.isShared && page.Reserve(area, corner))
            return number;
    }
    Page page = {.size = isShared ? Vector2Int{PageSide, PageSide} : area, .isShared = isShared};
    page.Reserve(area, corner);
    _pages.emplace(_nextPage, std::move(page));
    return _nextPage++;
}

void Atlas::TrimSharedPages()
{
    std::vector<int> shared;
    for (const auto& [number, page] : _pages)
    {
        if (page.isShared)
            shared.push_back(number);
    }

    // What a single frame fills is needed, whatever the budget: dropping it would repaint everything on every frame.
    if (_wasEmptied && !shared.empty())
    {
        _sharedPagesNeeded = shared.size();
        _wasEmptied = false;
    }
    if (shared.size() <= std::max(SharedPageBudget, _sharedPagesNeeded + 1))
        return;
    for (const int number : shared)
        Drop(number);
    _wasEmptied = true;
}

void Atlas::TrimOwnPages()
{
    std::vector<int> idle;
    for (const auto& [number, page] : _pages)
    {
        if (!page.isShared && page.lastFrame < _frame)
            idle.push_back(number);
    }
    std::ranges::sort(idle, std::greater(), [&](int number) { return _pages.at(number).lastFrame; });

    std::size_t bytes = 0;
    for (const int number : idle)
    {
        bytes += _pages.at(number).ByteCount();
        if (bytes > IdleOwnPageBytes)
            Drop(number);
    }
}

void Atlas::Drop(int page)
{
    for (auto& [picture, entries] : _entries)
        std::erase_if(entries, [&](const Entry& entry) { return entry.region.page == page; });
    std::erase_if(_entries, [](const auto& item) { return item.second.empty(); });
    std::erase_if(_uploads, [&](const Upload& upload) { return upload.page == page; });
    _pages.erase(page);
}

}
