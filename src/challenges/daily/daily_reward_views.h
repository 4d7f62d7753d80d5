#pragma once

#include "challenges/core/challenge_activator_panel.h"
#include "challenges/core/challenge_ended_panel.h"
#include "challenges/core/challenge_main_panel.h"

namespace Tumbletile
{

/// The daily reward is never introduced: its popup is the main panel.
class DailyRewardViewActivator final : public ChallengeActivatorPanel
{
public:
    explicit DailyRewardViewActivator(Parts parts) : ChallengeActivatorPanel(std::move(parts)) {}

    void SetUp() override {}
};

/// The day's gifts. Showing it counts as today's popup, and from then on the daily reward queues like the others.
class DailyRewardViewMain final : public ChallengeMainPanel
{
public:
    explicit DailyRewardViewMain(Parts parts) : ChallengeMainPanel(std::move(parts)) {}

    void OnShow(Callback extraCallback) override;
};

class DailyRewardViewEnded final : public ChallengeEndedPanel
{
public:
    explicit DailyRewardViewEnded(Parts parts) : ChallengeEndedPanel(std::move(parts)) {}
};

}
