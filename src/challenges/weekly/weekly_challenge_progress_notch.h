/*
 * Declares the weekly notch, which adds a countdown label to the ring that its base draws and
 * answers the base's questions about progress through private overrides.
 */
#pragma once

#include "challenges/widgets/base_challenge_progress_notch.h"
#include "engine/ui/node.h"

namespace Tumbletile
{

/// The weekly challenge's ring and countdown on the booster panel.
class WeeklyChallengeProgressNotch final : public BaseChallengeProgressNotch
{
public:
    struct Wiring
    {
        Parts notch;
        Ref<Ui::Label> timeRemainingText;
    };

    explicit WeeklyChallengeProgressNotch(Wiring wiring);

    void OnFixedUpdate() override;

private:
    bool IsChallengeActive() const override;
    Sprite GetChallengeCollectableSprite() const override;
    int CurrentValue() const override;
    int RequiredValue() const override;

    // Kept beside the base's parts, as those hold no label.
    Ref<Ui::Label> _timeRemainingText;
};

Ref<WeeklyChallengeProgressNotch> BuildWeeklyProgressNotch(Ui::Node parent);

}
