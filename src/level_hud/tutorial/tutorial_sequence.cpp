/*
 * Runs a list of steps one at a time, moving on when Next is called from outside. The start and
 * completion actions are each used up when they run, so playing the sequence again repeats its
 * steps but not those actions unless they are set anew.
 */
#include "level_hud/tutorial/tutorial_sequence.h"

#include <utility>

namespace Tumbletile
{

namespace
{

/// Cleared before it runs, since it may play or complete the sequence again.
void RunOnce(TutorialSequence::Action& action)
{
    if (const auto taken = std::exchange(action, {}))
        taken();
}

}

void TutorialSequence::AppendOnComplete(Action action)
{
    // Wraps the present action in a new one, so repeated calls run in the order they were added.
    // The added action must not be empty.
    _onCompleteSequence = [earlier = std::move(_onCompleteSequence), later = std::move(action)] {
        if (earlier)
            earlier();
        later();
    };
}

void TutorialSequence::Play()
{
    _currentIndex = 0;
    if (_sequence.empty())
        return;
    RunOnce(_onStartSequence);
    RunCurrentStep();
}

void TutorialSequence::Next()
{
    if (++_currentIndex < _sequence.size())
        RunCurrentStep();
    else
        RunOnce(_onCompleteSequence);
}

void TutorialSequence::ForceComplete()
{
    // With the index past the last step, a late Next runs no step and finds the completion action
    // already used.
    _currentIndex = _sequence.size();
    _onStartSequence = {};
    RunOnce(_onCompleteSequence);
}

TutorialSequence::Action TutorialSequence::NextAction()
{
    return [sequence = Ref<TutorialSequence>(this)] {
        if (sequence)
            sequence->Next();
    };
}

void TutorialSequence::RunCurrentStep() const
{
    _sequence[_currentIndex]();
}

}
