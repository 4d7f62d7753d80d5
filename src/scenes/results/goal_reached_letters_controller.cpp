/*
 * Passes the stored first-try choice to the animator upon being enabled.
 */
#include "scenes/results/goal_reached_letters_controller.h"

#include "engine/animation/animator.h"

namespace Tumbletile
{

void GoalReachedLettersController::OnEnable()
{
    _goalReachedLettersAnimator->SetBool(IsFirstTry, _isFirstTry);
}

}
