#pragma once

#include <functional>

/// The thread that runs the frames: the one that the process started on.
namespace Tumbletile::MainThread
{

bool IsCurrent();

/// Queues work for the start of the next frame. Any thread may call this.
void Post(std::function<void()> work);

/// Called on the posting thread as work comes to an empty queue, so that a main thread that sleeps until something
/// happens wakes for it. It must be quick, and may post nothing. Null calls nothing; once this returns, the one before
/// is no longer called.
void SetWaker(void (*wake)());

/// Runs the work at once on the main thread, and posts it from any other.
void Run(std::function<void()> work);

/// Runs what has been posted so far, in order. What that work posts waits for the next call.
void Drain();

/// Drops what has been posted, without running it.
void Discard();

}
