/*
 * Shares one state between a source and its tokens, so canceling the source is seen by every copy.
 * Register and Cancel take the same lock, so a callback is either stored in time or run at once,
 * never lost.
 */
#include "runtime/cancellation.h"

#include "runtime/exception.h"
#include "runtime/uncaught.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Tumbletile
{

struct CancellationToken::State
{
    std::mutex mutex;
    std::atomic<bool> isCanceled = false;
    std::vector<std::function<void()>> callbacks;
};

bool CancellationToken::IsCancellationRequested() const
{
    return _state && _state->isCanceled;
}

void CancellationToken::ThrowIfCancellationRequested() const
{
    if (IsCancellationRequested())
        throw OperationCanceledException("The operation was canceled");
}

void CancellationToken::Register(std::function<void()> callback) const
{
    if (!_state)
        return;
    {
        std::scoped_lock lock(_state->mutex);
        if (!_state->isCanceled)
            return _state->callbacks.push_back(std::move(callback));
    }
    callback();
}

CancellationSource::CancellationSource()
{
    _token._state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() const
{
    std::vector<std::function<void()>> callbacks;
    {
        std::scoped_lock lock(_token._state->mutex);
        _token._state->isCanceled = true;
        callbacks.swap(_token._state->callbacks);
    }
    // Run outside the lock, so a callback may use the same token. The swap emptied the list, so a
    // second Cancel does not repeat them.
    for (auto& callback : callbacks)
        Guarded(callback);
}

}
