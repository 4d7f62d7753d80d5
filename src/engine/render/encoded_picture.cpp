#include "engine/render/encoded_picture.h"

#include "engine/render/bitmap_picture.h"
#include "engine/scene/world.h"

#include <chrono>
#include <mutex>
#include <unordered_map>

namespace Tumbletile
{

namespace
{

using SteadyClock = std::chrono::steady_clock;

/// Pixels unused for so long are let go. Painting a panel's pictures takes a few frames, so this spans them.
constexpr std::chrono::seconds KeepDecodedFor{2};

/// The decoded pixels of the pictures painted lately, premultiplied.
class DecodedPixels
{
public:
    static DecodedPixels& Get()
    {
        // Never destroyed, so that pictures may go in any order at exit.
        static DecodedPixels& store = *new DecodedPixels;
        return store;
    }

    /// Called on the main thread, before any picture is painted.
    void ForgetOldInEachFrame()
    {
        std::call_once(_hooked,
                       [this] { World::On(FramePhase::Commit).Add([this] { ForgetOlderThan(KeepDecodedFor); }); });
    }

    template <class Decode>
    std::shared_ptr<const Bitmap> Of(std::uint64_t picture, Decode decode)
    {
        {
            std::lock_guard lock(_mutex);
            if (const auto known = _entries.find(picture); known != _entries.end())
            {
                known->second.lastUse = SteadyClock::now();
                return known->second.pixels;
            }
        }
        // Two workers may decode the same picture at once; either result serves.
        auto pixels = std::make_shared<const Bitmap>(decode());
        std::lock_guard lock(_mutex);
        _entries.insert_or_assign(picture, Entry{pixels, SteadyClock::now()});
        return pixels;
    }

    void Forget(std::uint64_t picture)
    {
        std::lock_guard lock(_mutex);
        _entries.erase(picture);
    }

    void ForgetOlderThan(SteadyClock::duration age)
    {
        std::lock_guard lock(_mutex);
        if (_entries.empty())
            return;
        const auto now = SteadyClock::now();
        std::erase_if(_entries, [&](const auto& entry) { return now - entry.second.lastUse >= age; });
    }

    std::size_t Count()
    {
        std::lock_guard lock(_mutex);
        return _entries.size();
    }

private:
    struct Entry
    {
        std::shared_ptr<const Bitmap> pixels;
        SteadyClock::time_point lastUse;
    };

    std::once_flag _hooked;
    std::mutex _mutex;
    std::unordered_map<std::uint64_t, Entry> _entries;
};

}

std::shared_ptr<EncodedPicture> EncodedPicture::Decode(std::span<const std::uint8_t> bytes)
{
    const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes);
    if (!bitmap || bitmap->pixels.empty())
        return nullptr;
    return std::make_shared<EncodedPicture>(std::vector(bytes.begin(), bytes.end()),
                                            Vector2Int{bitmap->width, bitmap->height});
}

EncodedPicture::EncodedPicture(std::vector<std::uint8_t> bytes, Vector2Int size)
    : Picture(size.ToFloat()), _bytes(std::move(bytes))
{
    DecodedPixels::Get().ForgetOldInEachFrame();
}

EncodedPicture::~EncodedPicture()
{
    DecodedPixels::Get().Forget(Id());
}

void EncodedPicture::PaintTo(cairo_t* canvas) const
{
    BitmapPicture::PaintPremultiplied(canvas, *Pixels());
}

std::shared_ptr<const Bitmap> EncodedPicture::Pixels() const
{
    return DecodedPixels::Get().Of(Id(), [this] {
        // The file was read once already, so it is a picture.
        const Vector2Int size{static_cast<int>(Size().x), static_cast<int>(Size().y)};
        return BitmapPicture::Premultiplied(Bitmap::Decode(_bytes).value_or(Bitmap::Blank(size)));
    });
}

std::size_t EncodedPicture::DecodedCount()
{
    return DecodedPixels::Get().Count();
}

void EncodedPicture::ForgetDecoded()
{
    DecodedPixels::Get().ForgetOlderThan(SteadyClock::duration::zero());
}

}
