#pragma once

#include <functional>
#include <memory>

namespace Tumbletile
{

/// Tells running work that it should give up. A token made by default is never canceled. Safe on any thread.
class CancellationToken
{
public:
    bool IsCancellationRequested() const;
    void ThrowIfCancellationRequested() const;

    /// Calls back on the thread that cancels, or at once if that has happened.
    void Register(std::function<void()> callback) const;

private:
    friend class CancellationSource;
    struct State;
    std::shared_ptr<State> _state;
};

/// Hands out tokens and cancels them. Assign a new source to start afresh.
class CancellationSource
{
public:
    CancellationSource();

    const CancellationToken& Token() const { return _token; }
    bool IsCancellationRequested() const { return _token.IsCancellationRequested(); }
    void Cancel() const;

private:
    CancellationToken _token;
};

}
