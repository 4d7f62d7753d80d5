#pragma once

#include "metagame/config/game_features.h"
#include "metagame/hub/game_flow_state.h"

#include <functional>
#include <map>
#include <vector>

namespace Tumbletile
{

/// Allows only the steps of the level flow that make sense. It starts at `Home`. The data hub owns it.
class GameFlowStateMachine
{
public:
    GameFlowStateMachine(MonetizationStrategy monetizationStrategy,
                         std::function<void(GameFlowState)> onGamePlayStateChanged);

    GameFlowState CurrentState() const { return _currentState; }

    /// A refused step is reported, and gives false. `None` is no target, and throws.
    bool TransitionToState(GameFlowState newState);

private:
    void SetCurrentState(GameFlowState state);
    void PopulateStatesMapBasedOnMonetizationStrategy(MonetizationStrategy strategy);

    GameFlowState _currentState = GameFlowState::None;
    std::function<void(GameFlowState)> _onGamePlayStateChanged;
    /// For each state, those from which it may be entered.
    std::map<GameFlowState, std::vector<GameFlowState>> _statesMap;
};

}
