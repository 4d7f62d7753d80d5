#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_main_panel.h"

namespace Tumbletile
{

/// The offer as the popup that follows an interstitial. Showing it switches the offer's buttons on.
class NoAdsViewActivator final : public ChallengeActivatorPanel
{
public:
    explicit NoAdsViewActivator(Parts parts) : ChallengeActivatorPanel(std::move(parts)) {}

    void SetUp() override {}
    void OnShow() override;
};

/// The offer as its button opens it.
class NoAdsViewMain final : public ChallengeMainPanel
{
public:
    explicit NoAdsViewMain(Parts parts) : ChallengeMainPanel(std::move(parts)) {}
};

}
