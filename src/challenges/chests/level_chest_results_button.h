/*
 * Declares the level chest's results row, which takes part in that screen twice:
 * ResultsAppearAnimation grows it in, and AnimateAsynchronous plays the pending change of the
 * count.
 */
#pragma once

#include "challenges/chests/base_chest_home_button.h"
#include "scenes/interfaces/results_appear_animation.h"

namespace Tumbletile
{

/// The level chest's row on the results screen, which grows in and then counts the win.
class LevelChestResultsButton final : public BaseChestHomeButton,
                                      public IHomeAsynchronousAnimation,
                                      public IResultsAppearAnimation
{
public:
    explicit LevelChestResultsButton(Parts parts);

    int AppearPriority() const override { return 1; }
    int MillisecondsDelayAfterAppear() const override { return 50; }
    void SetupBeforeResultsAppear() override;
    Task<> ResultsAppearAnimation() override;

    int AsynchronousPriority() const override { return 1; }
    Task<> AnimateAsynchronous() override { return AnimatePendingChange(); }

private:
    // The row's full scale, empty until the first SetupBeforeResultsAppear.
    std::optional<Vector3> _initialScale;
};

}
