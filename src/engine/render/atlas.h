#pragma once

#include "engine/math/rect.h"
#include "engine/render/bitmap.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Tumbletile
{

class CancellationToken;
class Picture;

/// Where a picture lies on a page.
struct AtlasRegion
{
    int page = 0;

    /// In fractions of the page, from its upper left corner.
    Rect uv = {};

    /// The place on the page of a point of the picture, where (0, 0) is the picture's lower left corner.
    Vector2 At(Vector2 point) const { return {uv.x + point.x * uv.width, uv.y + (1 - point.y) * uv.height}; }
};

/// Finds each picture a place on a texture page, at about the size it is shown at, and forgets old ones so that memory
/// stays bounded. It holds no pixels: the back end paints what `TakeUploads` lists.
///
/// A painter may paint an upload later, on a worker or in a later frame, if it says so (`PaintLater`). Until it is
/// `Painted`, a picture that has pixels at another size shows those, and a frame that shows one that has none is not
/// ready (`ShowsUnpainted`): the window keeps the frame before, so that no panel shows half painted.
class Atlas
{
public:
    /// The rim round each picture that keeps filtering from reaching its neighbours.
    static constexpr int Padding = 1;

    /// A picture that is yet to be painted. `corner` is that of its rim.
    struct Upload
    {
        std::shared_ptr<const Picture> picture;
        int page;
        Vector2Int corner;
        Vector2Int size;
        bool grey;
        /// Never the same twice.
        std::uint64_t ticket;

        /// With the rim: those painted ahead for it (`PaintedAhead`), or else painted now.
        Bitmap Pixels() const;

        /// Paints it now, with the rim. A picture that cannot be painted is reported and stays transparent, and so do
        /// the bands of a large one not begun once `stop` is canceled.
        Bitmap Paint(const CancellationToken* stop = nullptr) const;
    };

    /// Chooses the size of the pages that are made from now on.
    void FitScreen(float pixelsHigh);

    /// May drop pages, which ends all regions handed out before.
    void BeginFrame();
    AtlasRegion Place(const std::shared_ptr<const Picture>& picture, Vector2 shownPixels, bool grey);

    /// Whether this frame made do with a picture of another size, to spread the painting over several frames.
    bool WantsAnotherFrame() const { return _wantsAnotherFrame; }

    std::vector<Upload> TakeUploads();
    bool HasUploads() const { return !_uploads.empty(); }

    /// Says that a taken upload's pixels will reach its page later.
    void PaintLater(const Upload& upload);
    /// Says that they are there.
    void Painted(std::uint64_t ticket);
    /// Whether the frame placed a picture whose pixels are not on its page, of which it has no other size.
    bool ShowsUnpainted() const;

    /// Page numbers are never used twice.
    bool HasPage(int page) const { return _pages.contains(page); }
    Vector2Int PageSize(int page) const { return _pages.at(page).size; }
    /// A large picture has a page to itself.
    bool IsShared(int page) const { return _pages.at(page).isShared; }
    std::size_t ByteCount() const;

    void Clear();

private:
    struct Shelf
    {
        int top;
        int height;
        int used;
    };

    struct Page
    {
        Vector2Int size;
        bool isShared;
        std::uint64_t lastFrame = 0;
        std::vector<Shelf> shelves = {};

        std::size_t ByteCount() const;
        bool Reserve(Vector2Int area, Vector2Int& corner);
    };

    struct Entry
    {
        Vector2Int size;
        bool grey;
        AtlasRegion region;
        Page* page;
        std::uint64_t ticket;
        std::uint64_t lastFrame = 0;
    };

    Entry* FindFitting(const Picture& picture, Vector2 shownPixels, bool grey);
    Entry* FindStandIn(const Picture& picture, Vector2 shownPixels, bool grey);
    bool IsPainted(const Entry& entry) const;
    void Use(Entry& entry);
    Entry* Add(const std::shared_ptr<const Picture>& picture, Vector2Int size, bool grey);
    int Reserve(Vector2Int area, Vector2Int& corner);
    int SharedSide() const;
    void TrimSharedPages();
    void TrimOwnPages();
    void Drop(int page);

    std::map<int, Page> _pages;
    std::unordered_map<std::uint64_t, std::vector<Entry>> _entries;
    std::vector<Upload> _uploads;
    std::uint64_t _nextTicket = 0;
    /// Uploads before it have been taken.
    std::uint64_t _firstUntaken = 0;
    /// Taken, and still to be painted.
    std::unordered_map<std::uint64_t, int> _paintedLater;
    /// Of the pictures placed in this frame that were not painted when placed.
    std::vector<std::uint64_t> _unpaintedThisFrame;
    std::uint64_t _frame = 0;
    int _nextPage = 0;
    /// The oldest shared page, while there are too many: what still shows moves off it, a little in each frame.
    std::optional<int> _retiringPage;
    /// Of the pictures on shared pages, in pixels.
    std::int64_t _areaThisFrame = 0;
    int _addedThisFrame = 0;
    bool _hasSmallPages = false;
    bool _wantsAnotherFrame = false;
};

}
