#pragma once

#include "challenges/core/challenge_ended_panel.h"

namespace Tumbletile
{

/// The end of a week that closed before the gold chest. It records the end and resets the week without showing
/// itself, and lets the popup queue go on.
class GemChallengeViewEnded final : public ChallengeEndedPanel
{
public:
    explicit GemChallengeViewEnded(Parts parts) : ChallengeEndedPanel(std::move(parts)) {}

    void OnShow(Callback extraAction) override;
};

}
