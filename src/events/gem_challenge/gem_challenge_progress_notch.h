/*
 * Declares a notch that measures its progress in percent and takes its values from the gem
 * controller, not from fields of its own.
 */
#pragma once

#include "challenges/widgets/base_challenge_progress_notch.h"
#include "engine/ui/node.h"
#include "runtime/task.h"

namespace Tumbletile
{

/// The gem challenge's ring towards the next chest, and its countdown, on the booster panel.
class GemChallengeProgressNotch final : public BaseChallengeProgressNotch
{
public:
    struct Wiring
    {
        Parts notch;
        Ref<Ui::Label> timeRemainingText;
    };

    explicit GemChallengeProgressNotch(Wiring wiring)
        : BaseChallengeProgressNotch(wiring.notch), _timeRemainingText(std::move(wiring.timeRemainingText))
    {
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnFixedUpdate() override;

private:
    bool IsChallengeActive() const override;
    Sprite GetChallengeCollectableSprite() const override;
    int CurrentValue() const override;
    // CurrentValue is a percentage, so the goal stays 100 whichever chest is next; the two have to
    // change together.
    int RequiredValue() const override { return 100; }
    // Started at each enable; it suspends until a controller exists.
    Task<> Subscribe();

    Ref<Ui::Label> _timeRemainingText;
};

Ref<GemChallengeProgressNotch> BuildGemProgressNotch(Ui::Node parent);

}
