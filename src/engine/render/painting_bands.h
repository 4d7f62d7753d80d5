#pragma once

#include <functional>

namespace Tumbletile
{
class CancellationToken;
}

/// Work split into bands that several threads take side by side, such as the rows of a large picture.
namespace Tumbletile::PaintingBands
{

/// Runs `paint(band)` for each band from 0 to `count` - 1, on the workers and on this thread, and returns when all are
/// done. This thread takes every band that no other has begun, so it never waits for work that has not started. The
/// first exception of a band is thrown here, once all are done. Once `stop` is canceled, the bands not begun are left.
void Run(int count, const std::function<void(int band)>& paint, const CancellationToken* stop = nullptr);

/// Takes one band of a `Run` underway that no thread has begun, and paints it: for a thread that would otherwise wait
/// for that picture. Returns whether there was one.
bool HelpOne();

}
