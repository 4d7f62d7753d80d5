#include "engine/render/atlas.h"

#include "engine/render/painted_ahead.h"
#include "engine/render/picture.h"
#include "runtime/uncaught.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Tumbletile
{

namespace
{

constexpr int PageSide = 2048;
/// A small screen has small pictures, and a smaller page is quicker to make and to fill again. Four pictures of 256
/// pixels fit across it with their rims.
constexpr int SmallPageSide = 1040;
constexpr float TallestSmallScreen = 1200;

constexpr std::size_t SharedPageBudget = 2;
constexpr std::size_t OwnPageBytes = 7 << 20;
constexpr int LargestSharedArea = 512 * 512;
constexpr float SmallestSide = 8;
constexpr float LargestSide = PageSide - 2 * Atlas::Padding;

/// Beyond this, bilinear filtering skips pixels and edges turn jagged.
constexpr float MostShrinking = 2.05f;

/// So many pictures are painted in a frame before others make do with a size they already have.
constexpr int AddsPerFrame = 4;
/// So many are painted before those on a retiring page stay there for another frame.
constexpr int MovesPerFrame = 2;

/// The fewest pixels that look sharp. Small things such as letters get more than they cover, since they rarely lie on
/// the pixel grid.
Vector2 PixelsNeeded(const Picture& picture, Vector2 shown)
{
    constexpr float smallPicture = 80;
    const float oversampling = shown.x < smallPicture && shown.y < smallPicture ? 1.4f : 1;
    const Vector2 most = picture.MostPixels();
    const Vector2 fewest = picture.FewestPixels();
    auto side = [](float wanted, float limit) {
        return Math::Clamp(wanted > SmallestSide ? wanted : SmallestSide, 1, limit < LargestSide ? limit : LargestSide);
    };
    // Shown smaller than its fewest pixels, it needs just those.
    auto wanted = [&](float pixels, float least) { return pixels < least ? least : pixels * oversampling; };
    return {side(wanted(shown.x, fewest.x), most.x), side(wanted(shown.y, fewest.y), most.y)};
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

bool IsSmallEnoughToShare(Vector2Int area)
{
    return area.x * area.y <= LargestSharedArea && std::max(area.x, area.y) <= SmallPageSide;
}

/// A picture that is large when it first shows is a background, which will not grow, so it gets no pixels to spare.
Vector2Int PixelsToPaintFirst(const Picture& picture, Vector2 shown)
{
    const Vector2 needed = PixelsNeeded(picture, shown);
    const Vector2Int exact = {Math::CeilToInt(needed.x), Math::CeilToInt(needed.y)};
    return IsSmallEnoughToShare(exact) ? PixelsToPaint(picture, shown) : exact;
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
    if (std::optional<Bitmap> ahead = PaintedAhead::Take(*this))
        return std::move(*ahead);
    return Paint();
}

Bitmap Atlas::Upload::Paint(const CancellationToken* stop) const
{
    Bitmap bitmap;
    if (Guarded([&] { bitmap = picture->RasterizeForTexture(size, grey, picture->BandsFor(size), stop); }))
        return bitmap;
    return Bitmap::Blank(size + Vector2Int::One() * (2 * Padding));
}

void Atlas::FitScreen(float pixelsHigh)
{
    _hasSmallPages = pixelsHigh <= TallestSmallScreen;
}

int Atlas::SharedSide() const
{
    return _hasSmallPages ? SmallPageSide : PageSide;
}

void Atlas::BeginFrame()
{
    TrimSharedPages();
    TrimOwnPages();
    ++_frame;
    _areaThisFrame = 0;
    _addedThisFrame = 0;
    _wantsAnotherFrame = false;
    _unpaintedThisFrame.clear();
}

AtlasRegion Atlas::Place(const std::shared_ptr<const Picture>& picture, Vector2 shownPixels, bool grey)
{
    Entry* entry = FindFitting(*picture, shownPixels, grey);
    if (entry && entry->region.page == _retiringPage && _addedThisFrame < MovesPerFrame)
        entry = Add(picture, entry->size, grey);
    if (!entry && _addedThisFrame >= AddsPerFrame)
        entry = FindStandIn(*picture, shownPixels, grey);
    if (!entry)
    {
        const auto pixelsFor = _entries[picture->Id()].empty() ? PixelsToPaintFirst : PixelsToPaint;
        entry = Add(picture, pixelsFor(*picture, shownPixels), grey);
    }
    Use(*entry);
    if (IsPainted(*entry))
        return entry->region;

    // Until its pixels come, another size of it serves.
    if (Entry* standIn = FindStandIn(*picture, shownPixels, grey))
    {
        Use(*standIn);
        return standIn->region;
    }
    _unpaintedThisFrame.push_back(entry->ticket);
    return entry->region;
}

void Atlas::Use(Entry& entry)
{
    if (std::exchange(entry.lastFrame, _frame) != _frame && entry.page->isShared)
        _areaThisFrame += entry.size.x * entry.size.y;
    entry.page->lastFrame = _frame;
}

bool Atlas::IsPainted(const Entry& entry) const
{
    return entry.ticket < _firstUntaken && !_paintedLater.contains(entry.ticket);
}

std::vector<Atlas::Upload> Atlas::TakeUploads()
{
    _firstUntaken = _nextTicket;
    return std::exchange(_uploads, {});
}

void Atlas::PaintLater(const Upload& upload)
{
    if (HasPage(upload.page))
        _paintedLater.emplace(upload.ticket, upload.page);
}

void Atlas::Painted(std::uint64_t ticket)
{
    _paintedLater.erase(ticket);
}

bool Atlas::ShowsUnpainted() const
{
    return std::ranges::any_of(_unpaintedThisFrame, [this](std::uint64_t ticket) {
        return ticket >= _firstUntaken || _paintedLater.contains(ticket);
    });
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
    _paintedLater.clear();
    _unpaintedThisFrame.clear();
}

Atlas::Entry* Atlas::FindFitting(const Picture& picture, Vector2 shownPixels, bool grey)
{
    const Vector2 needed = PixelsNeeded(picture, shownPixels);
    // The latest first, because it may have taken the place of one on a retiring page.
    for (Entry& entry : _entries[picture.Id()] | std::views::reverse)
    {
        if (entry.grey == grey && Serves(entry.size.x, needed.x, shownPixels.x) &&
            Serves(entry.size.y, needed.y, shownPixels.y))
            return &entry;
    }
    return nullptr;
}

Atlas::Entry* Atlas::FindStandIn(const Picture& picture, Vector2 shownPixels, bool grey)
{
    for (Entry& entry : _entries[picture.Id()])
    {
        const Vector2 stretch = shownPixels / entry.size.ToFloat();
        if (entry.grey == grey && IsPainted(entry) && stretch.x <= 2 && stretch.y <= 2)
        {
            _wantsAnotherFrame = true;
            return &entry;
        }
    }
    return nullptr;
}

Atlas::Entry* Atlas::Add(const std::shared_ptr<const Picture>& picture, Vector2Int size, bool grey)
{
    constexpr Vector2Int rim = {Padding, Padding};
    Vector2Int corner;
    const int number = Reserve(size + rim * 2, corner);
    Page& page = _pages.at(number);
    const Vector2 pageSize = page.size.ToFloat();
    const Rect uv = Rect::FromMinMax((corner + rim).ToFloat() / pageSize, (corner + rim + size).ToFloat() / pageSize);

    ++_addedThisFrame;
    const std::uint64_t ticket = _nextTicket++;
    _uploads.push_back({picture, number, corner, size, grey, ticket});
    return &_entries[picture->Id()].emplace_back(Entry{size, grey, {number, uv}, &page, ticket});
}

int Atlas::Reserve(Vector2Int area, Vector2Int& corner)
{
    const bool isShared = IsSmallEnoughToShare(area);
    for (auto& [number, page] : _pages)
    {
        if (isShared && page.isShared && number != _retiringPage && page.Reserve(area, corner))
            return number;
    }
    Page page = {.size = isShared ? Vector2Int::One() * SharedSide() : area, .isShared = isShared};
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

    // The newest page is spared: it has the room.
    std::size_t count = shared.size();
    _retiringPage.reset();
    for (std::size_t i = 0; i + 1 < shared.size() && count > SharedPageBudget; ++i)
    {
        if (_pages.at(shared[i]).lastFrame < _frame)
        {
            Drop(shared[i]);
            --count;
        }
    }

    // What one frame shows must fit with room to spare, or its pictures would move from page to page for ever.
    const auto needed = static_cast<std::size_t>(2 * _areaThisFrame / (SharedSide() * SharedSide())) + 1;
    if (count > std::max(SharedPageBudget, needed))
        _retiringPage = *std::ranges::find_if(shared, [this](int number) { return HasPage(number); });
}

void Atlas::TrimOwnPages()
{
    std::vector<int> own;
    for (const auto& [number, page] : _pages)
    {
        if (!page.isShared)
            own.push_back(number);
    }
    std::ranges::sort(own, std::greater(), [&](int number) { return _pages.at(number).lastFrame; });

    std::size_t bytes = 0;
    for (const int number : own)
    {
        bytes += _pages.at(number).ByteCount();
        if (bytes > OwnPageBytes && _pages.at(number).lastFrame < _frame)
            Drop(number);
    }
}

void Atlas::Drop(int page)
{
    for (auto& [picture, entries] : _entries)
        std::erase_if(entries, [&](const Entry& entry) { return entry.region.page == page; });
    std::erase_if(_entries, [](const auto& item) { return item.second.empty(); });
    std::erase_if(_uploads, [&](const Upload& upload) { return upload.page == page; });
    std::erase_if(_paintedLater, [&](const auto& item) { return item.second == page; });
    _pages.erase(page);
}

}
