#pragma once

#include "challenges/core/challenge_activator_panel.h"

namespace Tumbletile
{

/// Introduces the week's chests. Showing it joins the week.
class GemChallengeViewActivator final : public ChallengeActivatorPanel
{
public:
    explicit GemChallengeViewActivator(Parts parts) : ChallengeActivatorPanel(std::move(parts)) {}

    void OnShow() override;
    void SetUp() override;
};

}
