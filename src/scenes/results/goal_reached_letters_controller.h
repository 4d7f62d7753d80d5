#pragma once

#include "engine/scene/component.h"
#include "runtime/ref.h"

namespace Tumbletile
{

class Animator;

/// Picks the letters of the goal-reached banner: the animator plays the first-try ones while its "IsFirstTry" flag is
/// set. The flag goes to the animator when the letters are shown, so it must be set before.
class GoalReachedLettersController final : public Component
{
public:
    static constexpr const char* IsFirstTry = "IsFirstTry";

    explicit GoalReachedLettersController(Ref<Animator> goalReachedLettersAnimator)
        : _goalReachedLettersAnimator(std::move(goalReachedLettersAnimator))
    {
    }

    void SetIsFirstTry(bool isFirstTry) { _isFirstTry = isFirstTry; }

    void OnEnable() override;

private:
    Ref<Animator> _goalReachedLettersAnimator;
    bool _isFirstTry = false;
};

}
