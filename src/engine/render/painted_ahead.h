#pragma once

#include "engine/render/atlas.h"

#include <cstdint>
#include <optional>
#include <span>

/// Pictures painted before the frame that shows them: the first picture's, on the workers while the window is being
/// made, at the size that the screen is expected to have, and a panel's while another screen still shows
/// (`Ui::Canvas::PaintAhead`). An upload of the same picture at the same size takes their pixels
/// (`Atlas::Upload::Pixels`), and any other is painted as usual, so a screen that comes out another size never shows
/// them.
namespace Tumbletile::PaintedAhead
{

/// Pictures started together, and let go of together.
using Batch = std::uint64_t;

/// What becomes of the uploads that only the main thread may paint, which use the fonts.
enum class FontPictures
{
    /// Left to the frame that shows them: the first picture's fonts are not yet loaded.
    Skip,
    /// Painted on this thread, the main one, once the others have been handed to the workers.
    PaintHere,
};

/// Only a window paints ahead, since it shows frames as they come; without one, only captures paint, and they paint
/// everything at once. Off until the window turns it on.
void SetEnabled(bool enabled);
bool IsEnabled();

/// Places what the world shows, on a screen of `Screen::Size()`, in a frame of its own, and starts painting the
/// pictures of it that can be painted on any thread.
Batch PaintFrame();

/// Starts painting on the workers those of the uploads that can be painted on any thread, and does with the others as
/// `fontPictures` says, as a batch of their own.
Batch Start(std::span<const Atlas::Upload> uploads, FontPictures fontPictures = FontPictures::Skip);

/// The pixels of an upload of the same picture, size and colouring, once they are painted; a picture whose painting
/// has not yet begun is painted here. None when no such upload was started, or it was taken already.
std::optional<Bitmap> Take(const Atlas::Upload& upload);

/// Lets go of what is not yet painted, and paints no more of it: for a screen that came out another size. What is
/// painted stays to be taken, since a picture may have the same size on it.
void StopUnfinished();

/// Lets go of what the batch has not had taken, and paints no more of it.
void Forget(Batch batch);

/// The same for every batch.
void Forget();

}
