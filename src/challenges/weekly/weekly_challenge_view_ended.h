#pragma once

#include "challenges/core/challenge_ended_panel.h"

namespace Tumbletile
{

/// Says that the week's window has closed.
class WeeklyChallengeViewEnded final : public ChallengeEndedPanel
{
public:
    explicit WeeklyChallengeViewEnded(Parts parts) : ChallengeEndedPanel(std::move(parts)) {}
};

}
