#include "engine/render/page_painter.h"

#include "engine/render/picture.h"

namespace Tumbletile
{
namespace
{

constexpr int DraftShrinking = 4;

PagePainter::Patch PaintWholePage(const Atlas::Upload& upload)
{
    Bitmap pixels = upload.Pixels();
    const Vector2Int size = {pixels.width, pixels.height};
    return {upload.page, size, Vector2Int::Zero(), std::move(pixels)};
}

Atlas::Upload DraftOf(Atlas::Upload upload)
{
    upload.size = {upload.size.x / DraftShrinking + 1, upload.size.y / DraftShrinking + 1};
    return upload;
}

}

std::vector<PagePainter::Patch> PagePainter::Paint(Atlas& atlas)
{
    std::vector<Patch> patches;
    std::erase_if(_underway, [&](std::future<Patch>& painting) {
        if (painting.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return false;
        if (Patch patch = painting.get(); atlas.HasPage(patch.page))
            patches.push_back(std::move(patch));
        return true;
    });

    for (const Atlas::Upload& upload : atlas.TakeUploads())
    {
        if (atlas.IsShared(upload.page) || !upload.picture->PaintsOnAnyThread())
        {
            patches.push_back({upload.page, atlas.PageSize(upload.page), upload.corner, upload.Pixels()});
            continue;
        }
        patches.push_back(PaintWholePage(DraftOf(upload)));
        _underway.push_back(std::async(std::launch::async, PaintWholePage, upload));
    }
    return patches;
}

}
