/*
 * Guards the level flow with a table that maps each target state to the states it may be entered
 * from. A request looks up the target's row, and only if the current state is in it are the state,
 * the crash key and the listener updated, in that order.
 */
#include "metagame/hub/game_flow_state_machine.h"

#include "analytics/api/firebase_custom_keys.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/handled_exception.h"
#include "runtime/stack_trace.h"

#include <algorithm>

namespace Tumbletile
{

using enum GameFlowState;

GameFlowStateMachine::GameFlowStateMachine(MonetizationStrategy monetizationStrategy,
                                           std::function<void(GameFlowState)> onGamePlayStateChanged)
    : _onGamePlayStateChanged(std::move(onGamePlayStateChanged))
{
    // Read each row as target first, then its sources: LevelWon can be entered from
    // LevelTimerRunning or Revive. No row lists its own target, so asking for the current state
    // again is refused.
    _statesMap = {
        {Home, {LevelVisualyCompleted, LevelAbandoned}},
        {LevelTimerRunning, {LevelOpened, Revive, LevelTimerPaused}},
        {LevelTimerPaused, {LevelTimerRunning}},
        {LevelWon, {LevelTimerRunning, Revive}},
        {LevelLost, {LevelTimerRunning}},
        {LevelAbandoned, {LevelVisualyCompleted, LevelTimerPaused, LevelTimerRunning, LevelOpened}},
        {Revive, {LevelVisualyCompleted}},
        {LevelVisualyCompleted, {LevelWon, LevelLost}},
    };
    // Set directly, because no row accepts None as a source. The listener is not told about this
    // first state.
    SetCurrentState(Home);
    PopulateStatesMapBasedOnMonetizationStrategy(monetizationStrategy);
}

void GameFlowStateMachine::PopulateStatesMapBasedOnMonetizationStrategy(MonetizationStrategy strategy)
{
    // Starting a level from LevelVisualyCompleted is thus allowed under AD and refused under other
    // strategies.
    _statesMap[LevelOpened] = {Home, LevelAbandoned};
    // Without lives, the revive offer itself leads to a replay.
    if (strategy == MonetizationStrategy::AD)
        _statesMap[LevelOpened].push_back(LevelVisualyCompleted);
}

bool GameFlowStateMachine::TransitionToState(GameFlowState newState)
{
    Debug::Log(Format("Transition requested from {0} to {1}", _currentState, newState));
    const auto row = _statesMap.find(newState);
    if (row == _statesMap.end())
        throw KeyNotFoundException(Format("No transition leads to {0}", newState));

    if (std::ranges::find(row->second, _currentState) == row->second.end())
    {
        const InvalidOperationException error(Format("Transition requested from {0} to {1} which is not allowed {2}",
                                                     _currentState, newState, Join("\n", StackTrace())));
        Debug::LogHandledException(HandledException(error, typeid(*this)));
        return false;
    }
    // The state changes before the listener runs, so a listener that reads CurrentState sees the
    // new one. The listener must not be empty, as calling an empty std::function throws.
    SetCurrentState(newState);
    _onGamePlayStateChanged(newState);
    return true;
}

void GameFlowStateMachine::SetCurrentState(GameFlowState state)
{
    _currentState = state;
    FirebaseCustomKeys::SetDezStateValue(ToText(state));
}

}
