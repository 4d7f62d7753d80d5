#pragma once

#include <functional>

/// The core library's way onto the main thread. Unlike `ThreadManager`, it runs all that is queued in one frame,
/// including what that work queues.
namespace Tumbletile::Tarvella::Core::MainThreadDispatcher
{

/// Start-up hook: puts the component that runs the queue on the singletons' host.
void Initialize();

bool IsMainThread();
void Invoke(std::function<void()> action, bool runImmediately = true);

/// Blocks another thread until the action has run or failed, or the game ends. A failure surfaces on the main thread.
void InvokeAndWait(std::function<void()> action);

}
