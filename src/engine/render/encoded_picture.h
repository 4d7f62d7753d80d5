#pragma once

#include "engine/render/picture.h"

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Tumbletile
{

/// A picture of pixels that keeps only its file, a tenth of the pixels' size or less, and decodes it when it is
/// painted. The decoded pixels are kept while the picture is being painted, as when a board cuts many pieces from it,
/// and let go a little after. Made on the main thread; painted on any.
class EncodedPicture : public Picture
{
public:
    /// Empty when the bytes are not a picture.
    static std::shared_ptr<EncodedPicture> Decode(std::span<const std::uint8_t> bytes);

    EncodedPicture(std::vector<std::uint8_t> bytes, Vector2Int size);
    ~EncodedPicture() override;

    Vector2 MostPixels() const override { return Size(); }
    bool PaintsOnAnyThread() const override { return true; }
    void PaintTo(cairo_t* canvas) const override;

    /// How many pictures hold decoded pixels now.
    static std::size_t DecodedCount();
    /// Lets go of the decoded pixels of every picture at once.
    static void ForgetDecoded();

private:
    std::shared_ptr<const Bitmap> Pixels() const;

    std::vector<std::uint8_t> _bytes;
};

}
