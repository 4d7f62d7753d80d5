#pragma once

#include "engine/render/atlas.h"

#include <optional>
#include <span>

/// Pictures painted on the workers before the frame that shows them: the first picture's, while the window is being
/// made, at the size that the screen is expected to have. An upload of the same picture at the same size takes their
/// pixels (`Atlas::Upload::Pixels`), and any other is painted as usual, so a screen that comes out another size never
/// shows them.
namespace Tumbletile::PaintedAhead
{

/// Places what the world shows, on a screen of `Screen::Size()`, in a frame of its own, and starts painting the
/// pictures of it that can be painted on any thread.
void PaintFrame();

/// Starts painting those of the uploads that can be painted on any thread.
void Start(std::span<const Atlas::Upload> uploads);

/// The pixels of an upload of the same picture, size and colouring, once they are painted; a picture whose painting
/// has not yet begun is painted here. None when no such upload was started, or it was taken already.
std::optional<Bitmap> Take(const Atlas::Upload& upload);

/// Lets go of what is not yet painted, and paints no more of it: for a screen that came out another size. What is
/// painted stays to be taken, since a picture may have the same size on it.
void StopUnfinished();

/// Lets go of what was not taken, and paints no more of it.
void Forget();

}
