#include "engine/render/software_backend.h"

#include "engine/render/atlas.h"
#include "engine/render/painting_bands.h"
#include "engine/render/software_rows.h"

#include <atomic>

#include <sys/mman.h>
#include <unistd.h>

namespace Tumbletile
{
using namespace SoftwarePainting;

namespace
{

/// A shared page takes memory only where pictures have come: the rows in use are taken at once, so that a page made
/// while the workers paint is ready for their pictures, and beyond them its memory goes back to the system, which hands
/// it out again, cleared, as each part is first written. Pictures fill a page from the top, so the newest page is
/// mostly untouched for long.
Bitmap BlankPage(Vector2Int size, int rowsInUse)
{
    Bitmap page = {size.x, size.y, Bitmap::Pixels(static_cast<std::size_t>(size.x) * size.y)};
    static const auto pageBytes = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(page.pixels.data());
    const std::size_t used = static_cast<std::size_t>(std::clamp(rowsInUse, 0, size.y)) * size.x;
    std::fill_n(page.pixels.begin(), used, 0);
    const std::uintptr_t first = (start + used * sizeof(Pixel) + pageBytes - 1) / pageBytes * pageBytes;
    const std::uintptr_t end = (start + page.pixels.size() * sizeof(Pixel)) / pageBytes * pageBytes;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    return page;
}

/// The texels of new pictures from which they are placed on the workers too: a screen's worth, not a still screen's
/// few letters.
constexpr float PlacedApart = 32 * 1024;

/// A new picture on its page. `page` is empty where the picture is the page.
struct PlacedPicture
{
    int number;
    Vector2Int corner;
    const Bitmap* picture;
    Bitmap* page;
};

/// Whether the pictures are many enough to be copied and surveyed on the workers too, and lie apart on their pages, so
/// that the order of the copies makes no difference.
bool SharesPlacing(std::span<const PlacedPicture> placed)
{
    std::size_t texels = 0;
    for (const PlacedPicture& one : placed)
        texels += one.picture->pixels.size();
    if (placed.size() < 2 || static_cast<float>(texels) < PlacedApart)
        return false;
    const auto box = [](const PlacedPicture& one) {
        return Rect{static_cast<float>(one.corner.x), static_cast<float>(one.corner.y),
                    static_cast<float>(one.picture->width), static_cast<float>(one.picture->height)};
    };
    for (std::size_t at = 0; at < placed.size(); ++at)
    {
        for (std::size_t other = at + 1; other < placed.size(); ++other)
        {
            // A background is its page, which a copy onto it would change while it is looked at.
            const bool isBackground = !placed[at].page || !placed[other].page;
            if (placed[at].number == placed[other].number &&
                (isBackground || box(placed[at]).Overlaps(box(placed[other]))))
                return false;
        }
    }
    return true;
}

}

std::vector<RepaintedArea> SoftwareBackend::UpdatePages(Atlas& atlas)
{
    std::vector<PagePainter::Patch> patches;
    for (const Atlas::Upload& upload : atlas.TakeUploads())
        patches.push_back({upload.page, atlas.PageSize(upload.page), upload.corner, upload.Pixels()});
    return UpdatePages(atlas, std::move(patches));
}

std::vector<RepaintedArea> SoftwareBackend::UpdatePages(const Atlas& atlas, std::vector<PagePainter::Patch> patches)
{
    std::vector<RepaintedArea> repainted;
    const std::size_t repaintedBefore = _repaintedSince.size();
    std::erase_if(_pages, [&](const auto& item) {
        if (atlas.HasPage(item.first))
            return false;
        ChangesWhole(item.first);
        return true;
    });
    std::erase_if(_covers, [&](const auto& item) { return !atlas.HasPage(item.first); });
    // The pictures are copied to their pages and surveyed once all pages are made, and their covers noted in order. A
    // page made anew, or filled by a background, leaves out the pictures before it there, as copying them would have.
    std::vector<PlacedPicture> placed;
    for (auto& [number, pageSize, corner, picture] : patches)
    {
        const Vector2 size = pageSize.ToFloat();
        repainted.push_back(
            {number, {corner.x / size.x, corner.y / size.y, picture.width / size.x, picture.height / size.y}});
        // A draft is painted small, and its page with it, until the picture in full takes its place.
        Bitmap& page = _pages[number];
        const bool isNew = page.width != pageSize.x || page.height != pageSize.y;
        if (isNew)
        {
            _covers.erase(number);
            ChangesWhole(number);
        }
        // A background fills its page: its pixels become the page, which spares clearing and copying a few megabytes.
        const bool fills = corner == Vector2Int::Zero() && picture.width == pageSize.x && picture.height == pageSize.y;
        if (isNew || fills)
            std::erase_if(placed, [&](const PlacedPicture& before) { return before.number == number; });
        if (fills)
            page = std::move(picture);
        else if (isNew)
            page = BlankPage(pageSize, corner.y + picture.height);
        placed.push_back({number, corner, fills ? &page : &picture, fills ? nullptr : &page});
    }
    const auto place = [&](int at) {
        const auto& [number, corner, picture, page] = placed[at];
        for (int y = 0; page && y < picture->height; ++y)
        {
            std::copy_n(picture->pixels.begin() + y * picture->width, picture->width,
                        page->pixels.begin() + (corner.y + y) * page->width + corner.x);
        }
        return Survey(corner, *picture);
    };
    std::vector<Cover> surveyed(placed.size());
    if (SharesPlacing(placed))
        PaintingBands::Run(static_cast<int>(placed.size()), [&](int at) { surveyed[at] = place(at); });
    else
    {
        for (int at = 0; at < static_cast<int>(placed.size()); ++at)
            surveyed[at] = place(at);
    }
    std::vector<int> changedPages;
    for (std::size_t at = 0; at < placed.size(); ++at)
    {
        NoteCover(placed[at].number, std::move(surveyed[at]));
        if (std::ranges::find(changedPages, placed[at].number) == changedPages.end())
            changedPages.push_back(placed[at].number);
    }
    for (const int number : changedPages)
        _covers[number].Index();
    _repaintedSince.insert(_repaintedSince.end(), repainted.begin(), repainted.end());
    if (_repaintedSince.size() > repaintedBefore)
        Learn();
    return repainted;
}

void SoftwareBackend::MakePages(const Atlas& atlas, std::span<const Atlas::Upload> uploads)
{
    std::map<int, int> rowsInUse;
    for (const Atlas::Upload& upload : uploads)
    {
        if (atlas.HasPage(upload.page) && atlas.IsShared(upload.page))
        {
            int& rows = rowsInUse[upload.page];
            rows = std::max(rows, upload.corner.y + upload.size.y + 2 * Atlas::Padding);
        }
    }
    for (const auto& [number, rows] : rowsInUse)
    {
        const Vector2Int pageSize = atlas.PageSize(number);
        Bitmap& page = _pages[number];
        if (page.width == pageSize.x && page.height == pageSize.y)
            continue;
        _covers.erase(number);
        ChangesWhole(number);
        page = BlankPage(pageSize, rows);
    }
}

void SoftwareBackend::ChangesWhole(int page)
{
    _repaintedSince.push_back({page, {0, 0, 1, 1}});
    Learn();
}

void SoftwareBackend::Learn()
{
    static std::atomic<std::uint64_t> learnt = 0;
    _knowledge = ++learnt;
}

}
