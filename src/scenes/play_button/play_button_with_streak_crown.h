/*
 * Declares the play button that combines the common button parts with a two-piece crown and takes
 * part in the results sequence. The crown is decided in SetupBeforeShow and flown in
 * AnimationAfterShow, so the two must run in that order.
 */
#pragma once

#include "scenes/interfaces/results_appear_animation.h"
#include "scenes/play_button/a_play_button.h"

namespace Tumbletile
{

class CrownAnimation;
class ParticleEmitter;

namespace Ui
{
class Image;
}

/// A play button that wears the winning streak's crown, which flies onto it whenever the streak has changed.
class PlayButtonWithStreakCrown final : public APlayButton, public IResultsAppearAnimation
{
public:
    struct Wiring
    {
        PlayButtonParts button;
        Ref<ParticleEmitter> mediumParticles;
        Ref<Ui::Image> streakCrownImage;
        Ref<Ui::Image> streakCrownImageBack;
        std::vector<Ref<CrownAnimation>> crownAnimators;
    };

    // The base is initialized before the members, so it has copied the button parts before wiring
    // is moved from.
    explicit PlayButtonWithStreakCrown(Wiring wiring) : APlayButton(wiring.button), _ui(std::move(wiring)) {}

    void SetupBeforeShow() override;
    Task<> AnimationAfterShow() override { return AnimateCrown(); }
    void HideCrown() { SetCrownShown(false); }

    int AppearPriority() const override { return -1; }
    int MillisecondsDelayAfterAppear() const override { return 0; }
    void SetupBeforeResultsAppear() override;
    Task<> ResultsAppearAnimation() override;

private:
    void SetupStreakCrown();
    void SetCrownShown(bool shown);
    Task<> AnimateCrown();
    void ShowLevelText();

    Wiring _ui;
    // Starts at 0, so the first positive streak counts as a change.
    int _previousStreak = 0;
    bool _willAnimateCrown = false;
};

}
