#pragma once

#include "ui_toolkit/panels/panel_with_background.h"
#include "metagame/rewards/base_reward.h"

namespace Tumbletile
{

class ButtonScreenManager;
class LevelRuntimeData;

/// The screen after a won level.
class AResultsPanel : public PanelWithBackground
{
public:
    using PanelWithBackground::PanelWithBackground;

    bool SupportsChallengeButtons() const { return _supportsChallengeButtons; }

    /// Empty on a panel without challenge buttons.
    const Ref<ButtonScreenManager>& ResultsButtonScreenManager() const { return _resultsButtonScreenManager; }

    virtual void Show(std::shared_ptr<LevelRuntimeData> levelRuntimeData, Callback onResultsPanelClose) = 0;

    /// Flies in rewards that were granted while the panel is open.
    virtual Task<> OnReceiveRewardAnimation(RewardList) { co_return; }

protected:
    bool _supportsChallengeButtons = false;
    Ref<ButtonScreenManager> _resultsButtonScreenManager;
};

}
