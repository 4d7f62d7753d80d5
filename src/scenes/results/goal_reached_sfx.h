#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class Animator;
class GoalReachedLettersController;

/// The banner that congratulates the player before the results. It is hidden while it does not play.
class GoalReachedSFX final : public Component
{
public:
    GoalReachedSFX(Ref<GoalReachedLettersController> lettersController, Ref<Animator> lettersAnimator)
        : _goalReachedLettersController(std::move(lettersController)),
          _goalReachedLettersAnimator(std::move(lettersAnimator))
    {
    }

    /// With the first-try letters when the configuration's rule asks for them.
    Task<> PlayAnimation();

private:
    Ref<GoalReachedLettersController> _goalReachedLettersController;
    Ref<Animator> _goalReachedLettersAnimator;
};

/// Fills its parent.
Ref<GoalReachedSFX> BuildGoalReached(Ui::Node parent);

}
