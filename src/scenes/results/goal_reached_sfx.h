#pragma once

#include "engine/ui/node.h"

namespace Tumbletile
{

class Animator;

/// The banner that congratulates the player before the results. It is hidden while it does not play.
class GoalReachedSFX final : public Component
{
public:
    explicit GoalReachedSFX(Ref<Animator> lettersAnimator) : _goalReachedLettersAnimator(std::move(lettersAnimator)) {}

    Task<> PlayAnimation();

private:
    Ref<Animator> _goalReachedLettersAnimator;
};

/// Fills its parent.
Ref<GoalReachedSFX> BuildGoalReached(Ui::Node parent);

}
