#pragma once

namespace Tumbletile
{

/// The seconds of a gain on a challenge's button: its label fades in, stays, and moves to the button.
struct HomeButtonAnimationTimings
{
    float fadeInDuration = 0.2f;
    float moveToTargetPosition = 0.3f;
    float stayInViewDuration = 0.5f;
};

/// The same for a button whose bar then fills.
struct HomeButtonWithCircularBarAnimationTimings : HomeButtonAnimationTimings
{
    float fillProgressBarDuration = 0.5f;
};

}
