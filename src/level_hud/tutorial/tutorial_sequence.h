#pragma once

#include "runtime/ref.h"

#include <functional>
#include <vector>

namespace Tumbletile
{

/// The steps of one tutorial. Each step sets the stage and arranges for a later tap to call `Next`.
class TutorialSequence : public Tracked
{
public:
    using Action = std::function<void()>;

    void Append(Action step) { _sequence.push_back(std::move(step)); }
    void OnStart(Action action) { _onStartSequence = std::move(action); }
    void OnComplete(Action action) { _onCompleteSequence = std::move(action); }
    void AppendOnComplete(Action action);

    /// An empty sequence neither starts nor completes.
    void Play();
    void Next();
    void ForceComplete();

    /// Calls `Next`, unless the sequence is gone by then.
    Action NextAction();

private:
    void RunCurrentStep() const;

    std::vector<Action> _sequence;
    std::size_t _currentIndex = 0;
    Action _onStartSequence;
    Action _onCompleteSequence;
};

}
